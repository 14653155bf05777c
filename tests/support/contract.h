#pragma once

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class TestHost;
class TestServer;

/// What leaves the add-in on a tour through the host, channel by channel and step by step: the telemetry it sends,
/// the requests the store gets, the page calls and what they answered, the document, and what the screen shows. A
/// tour compares it with the reviewed copy of the same name under tests/tours/records/.
///
///     ContractRecord record("insert-signed-out", rig.host, &rig.server);
///     record.step("open the dialog");
///     ... drive the host ...
///     record.step("choose a template");
///     ... drive the host ...
///     EXPECT_TRUE(record.matches());
///
/// Telemetry, requests and page traffic are kept in the step in which they came, sorted, so that their order within
/// a step does not depend on timing. The document and the screen are taken when a step ends, and written only when
/// they differ from what the step before ended with. Whatever varies from run to run gets a named placeholder.
///
/// With PLOTBAY_UPDATE_RECORDS=1 in the environment, matches() writes the record in place of the copy and passes, so
/// that a deliberate change shows as a diff to review.
class ContractRecord
{
public:
    enum class Channel { Telemetry, Store, Page, Document, Screen };

    /// The server is the one in front of the store, whose requests are the store's channel; without one the
    /// channel stays empty.
    ContractRecord(QString name, TestHost &host, const TestServer *server = nullptr);
    ~ContractRecord();

    ContractRecord(const ContractRecord &) = delete;
    ContractRecord &operator=(const ContractRecord &) = delete;

    /// Ends the step before, taking the document and the screen as they are once posted events are delivered, and
    /// begins the next one.
    void step(const QString &title);
    /// Takes the document and the screen now, within the step: for a modal box, which holds up the tour.
    void snapshot();

    /// Writes `<name>` wherever the text appears. Longer texts are replaced first.
    void vary(const QString &text, const QString &name);
    /// Writes `<name>` over each match of the pattern, or over its first group where it has one.
    void vary(const QRegularExpression &pattern, const QString &name);
    /// The values of telemetry fields, query items and JSON members of that name become `<name>`.
    void varyField(const QString &field, const QString &name = {});
    /// Writes `<name-1>`, `<name-2>`, ... over the matches, one number for each text in the order they first come, so
    /// that the record still shows which of them are the same. 32 hex digits are numbered "id".
    void numberIds(const QRegularExpression &pattern, const QString &name);
    /// Requests whose path begins so come whenever the host gets to them, like the thumbnails of a gallery: they are
    /// listed once each, at the end, in place of in their step.
    void countRequests(const QString &pathPrefix);
    /// Requests whose path begins so are left out, for those that come or not as the host finds time.
    void ignoreRequests(const QString &pathPrefix);
    /// Lines that come more than once within a step are listed once, for pages that may ask again for one cause.
    void collapseRepeats();
    /// Page calls of that method come whenever the page gets to them, like those that its layout makes: each call
    /// and answer is listed once, at the end, in place of in its step.
    /// With a text, only the calls whose arguments hold it.
    void countPageCalls(const QString &method, const QString &holding = {});
    /// The same for telemetry events of that name, such as a load time that a page reports when it has settled.
    void countEvents(const QString &name);

    /// A line of the tour's own, such as an answer that only a page saw.
    void add(Channel channel, const QString &line);

    /// Ends the last step, and compares the record with its reviewed copy: on a difference, the first lines that
    /// differ, with the steps that they came from.
    testing::AssertionResult matches();

    /// The record as it stands, one line each.
    QStringList lines() const;

private:
    struct Step
    {
        QString title;
        QMap<Channel, QStringList> lines;
    };

    void takeRequests();
    void takeSnapshots();
    QString normalised(QString text);
    QString fieldValue(const QString &field, const QString &value) const;
    QString request(const QByteArray &method, const QString &path, const QString &query,
                    const QMap<QByteArray, QByteArray> &headers, const QByteArray &body) const;
    QString json(const QByteArray &text) const;

    QString m_name;
    TestHost &m_host;
    const TestServer *m_server;
    int m_requestsTaken = 0;
    QVector<Step> m_steps;
    QStringList m_lastDocument;
    QStringList m_lastScreen;
    QVector<std::pair<QString, QString>> m_texts;
    QVector<std::pair<QRegularExpression, QString>> m_patterns;
    QHash<QString, QString> m_fields;
    QVector<std::pair<QRegularExpression, QString>> m_numbered;
    QHash<QString, int> m_numbers;
    QHash<QString, int> m_lastNumber;
    QStringList m_countedPaths;
    QStringList m_ignoredPaths;
    QSet<QString> m_whenever;
    QVector<std::pair<QString, QString>> m_countedCalls;
    QSet<QString> m_wheneverCalls;
    QStringList m_countedEvents;
    QSet<QString> m_wheneverEvents;
    QVector<QMetaObject::Connection> m_connections;
    bool m_finished = false;
    bool m_collapseRepeats = false;
};

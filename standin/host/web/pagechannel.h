#pragma once

#include "dizaver/kxwebviewasynjsobject.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQueue>

namespace standin {

/// The host's end of the bridge, and the only object on a page's web channel; resources/web/bridge.js is the other
/// end. Messages in both directions are JSON texts. The container owns it.
class PageChannel : public QObject
{
    Q_OBJECT
    // Requests are written to a property, since the channel would send a reply of its own to every method call.
    Q_PROPERTY(QString request READ request WRITE setRequest NOTIFY requestChanged)

public:
    using QObject::QObject;

    void setTarget(KxWebViewAsynJSObject *target) { m_target = target; }
    KxWebViewAsynJSObject *target() const { return m_target; }

    void callPageFunction(const QString &function, const QString &text, bool waitForPage);
    void setAppearance(const QJsonObject &appearance);
    /// The document is gone or about to be replaced: calls wait for the next one.
    void forgetDocument() { m_document.clear(); }

public slots:
    void attach(const QString &document);
    void detach(const QString &document);

signals:
    void message(const QString &text);
    /// Never emitted; the channel wants every property to have such a signal.
    void requestChanged();

private:
    QString request() const { return {}; }
    void setRequest(const QString &text);
    void answer(const QString &text);
    void send(const QJsonObject &object);

    QPointer<KxWebViewAsynJSObject> m_target;
    /// The id of the document that listens; empty when none does.
    QString m_document;
    QQueue<QJsonObject> m_waitingCalls;
    QJsonObject m_appearance;
};

} // namespace standin

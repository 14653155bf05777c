#pragma once

#include <QHash>
#include <QString>

#include <map>

class QObject;

/// The time points of one page load. They are sent, and forgotten, as soon as all have arrived.
class KxChartLoadTimeRecord
{
public:
    explicit KxChartLoadTimeRecord(const QString &trackId);

    void addTime(const QString &key, const QString &value, bool overwrite);
    bool isComplete() const;

private:
    QHash<QString, QString> m_points;
    QString m_from;
};

/// Keeps one record of load times for each place that shows store pages. For the UI thread.
class KxChartLoadTimeTracker
{
public:
    static KxChartLoadTimeTracker *instance();

    void addTime(const QString &trackId, const QString &key, const QString &value, bool overwrite);
    /// Files the point under the view's "livepreview_track_id" property, if it has one.
    void addViewTime(const QObject *view, const QString &key, const QString &value, bool overwrite);
    KxChartLoadTimeRecord &recordFor(const QString &trackId);

private:
    KxChartLoadTimeTracker() = default;

    std::map<QString, KxChartLoadTimeRecord> m_records;
};

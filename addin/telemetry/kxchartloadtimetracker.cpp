#include "telemetry/kxchartloadtimetracker.h"

#include "services/host/telemetrysender.h"
#include "telemetry/reportfields.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>

#include <utility>

namespace {

constexpr char browserCreation[] = "cef_create_span";
constexpr char localUpload[] = "upload_local_time";
constexpr char firstPreview[] = "first_preview_response_time";
constexpr char showTime[] = "show_time";

} // namespace

KxChartLoadTimeRecord::KxChartLoadTimeRecord(const QString &trackId)
    : m_from(trackId)
{}

bool KxChartLoadTimeRecord::isComplete() const
{
    // The dialog's track also waits for the first painted thumbnail of its gallery.
    return m_points.contains(browserCreation) && m_points.contains(localUpload) && m_points.contains(firstPreview)
           && (m_from != "chartwins" || m_points.contains(showTime));
}

void KxChartLoadTimeRecord::addTime(const QString &key, const QString &value, bool overwrite)
{
    if (overwrite || !m_points.contains(key))
        m_points.insert(key, value);
    if (!isComplete())
        return;

    QHash<QString, QString> fields = std::exchange(m_points, {});
    fields.insert("from", m_from);
    fields.insert("is_login", isReportedUserSignedIn() ? "1" : "0");
    fields.insert("event_time", QString::number(QDateTime::currentSecsSinceEpoch()));
    if (const qulonglong creation = fields.take(browserCreation).toULongLong())
        fields.insert(showTime, QString::number(creation + fields.value(firstPreview).toULongLong()));
    postTelemetryEventIfAny("tilbo_chart_upload", fields);
}

KxChartLoadTimeTracker *KxChartLoadTimeTracker::instance()
{
    static KxChartLoadTimeTracker tracker;
    return &tracker;
}

void KxChartLoadTimeTracker::addTime(const QString &trackId, const QString &key, const QString &value, bool overwrite)
{
    recordFor(trackId).addTime(key, value, overwrite);
}

void KxChartLoadTimeTracker::addViewTime(const QObject *view, const QString &key, const QString &value, bool overwrite)
{
    const QString trackId = view ? view->property("livepreview_track_id").toString() : QString();
    if (!trackId.isEmpty())
        addTime(trackId, key, value, overwrite);
}

KxChartLoadTimeRecord &KxChartLoadTimeTracker::recordFor(const QString &trackId)
{
    return m_records.try_emplace(trackId, trackId).first->second;
}

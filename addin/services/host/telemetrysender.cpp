#include "services/host/telemetrysender.h"

#include <QCoreApplication>

/// A page sets this field to "1" to have its event copied to the common-data stream.
constexpr char CommonDataFlag[] = "sfnngr_swyyiu_mxt_jkb_linga_plgohu";

void postTelemetryEvent(const QString &name, const TelemetryFields &fields, uint a, uint b, KDcProbability probability)
{
    TelemetryFields completed = fields;
    if (completed.value("component").isEmpty())
        completed.insert("component", QCoreApplication::applicationName().toLower());
    KDcInfoC::instance()->postGeneralEvent(name, completed, a, b, probability, true);

    if (completed.value(CommonDataFlag) != "1")
        return;
    completed.insert("sub_event_id", name);
    KDcInfoC::instance()->postGeneralEvent("tilbo_commonality_data_tilbosvr", completed, a, b, probability, true);
}

void postTelemetryEventIfAny(const QString &name, const TelemetryFields &fields)
{
    if (!name.isEmpty() && !fields.isEmpty())
        postTelemetryEvent(name, fields);
}

void reportCustomPageDisplay(const QString &pageName)
{
    postTelemetryEventIfAny("tilbo_chart_custom_pagedisplay", {{"pagename", pageName}});
}

#pragma once

#include "support/testhost.h"
#include "telemetry/kchartreportinfo.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

/// Fields in a form that compares and prints in order.
using Fields = QMap<QString, QString>;

inline Fields operator|(Fields fields, const Fields &more)
{
    fields.insert(more);
    return fields;
}

/// The event's fields, with "<time>" for a local time of the right form.
inline Fields fieldsOf(const TestHost::Event &event)
{
    Fields fields;
    for (auto field = event.fields.cbegin(); field != event.fields.cend(); ++field) {
        const bool isTime = QDateTime::fromString(field.value(), "yyyy-MM-dd hh:mm:ss").isValid();
        fields.insert(field.key(), isTime ? "<time>" : field.value());
    }
    return fields;
}

/// The events since the last call, each as "<action> <nox path>" without the prefixes that all of them share.
inline QStringList takeTrail(TestHost &host)
{
    drainEvents();
    QStringList trail;
    for (const TestHost::Event &event : host.events())
        trail << QString(event.name + ' ' + event.fields.value("nox")).remove("tilbo_chart_").remove("tilbo_chart.");
    host.clearEvents();
    return trail;
}

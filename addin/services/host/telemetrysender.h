#pragma once

#include "dizaver/kdcinfoc.h"

using TelemetryFields = QHash<QString, QString>;

/// The one way out for usage events. Fills in "component" when the caller left it empty.
void postTelemetryEvent(const QString &name, const TelemetryFields &fields, uint a = 0, uint b = 0,
                        KDcProbability probability = KDcProbability::Always);
/// Posts only an event that has a name and at least one field.
void postTelemetryEventIfAny(const QString &name, const TelemetryFields &fields);

void reportCustomPageDisplay(const QString &pageName);

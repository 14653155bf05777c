#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

/// Tells the host's login that the chart store asked for it.
QVariantMap loginSourceParams();

/// Resource id to the report parameters of the page that applied it.
QMap<QString, QVariantMap> &reportParamsRegistry();

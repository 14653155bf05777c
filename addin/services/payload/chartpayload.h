#pragma once

#include <QPair>
#include <QString>
#include <QVariantMap>

/// The user's chart, sealed for the template service, with the digest "slide_data_key" that identifies it.
using KxChartPayload = QVariantMap;

/// Reads the service's key for payloads from the settings; one of the steps of loading the add-in.
void loadChartPayloadKey();

/// The digest and the payload; both are empty when the chart has no usable data.
QPair<QString, KxChartPayload> chartPayloadForType(const QString &chartType, bool useTheme, bool keepSlideDataKey,
                                                   bool useCache);

/// When encryption fails the payload only lacks its ciphertexts. side, when given, receives what was sealed.
KxChartPayload sealChartPayload(const QString &chartType, bool useTheme, QVariantMap *side);

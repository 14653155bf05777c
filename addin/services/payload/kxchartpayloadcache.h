#pragma once

#include "services/payload/chartpayload.h"

/// The payloads last sealed, one with the document's theme and one without.
class KxChartPayloadCache
{
public:
    static KxChartPayloadCache *instance();

    /// Seals both variants anew unless useCache is set and they were sealed for this type.
    const KxChartPayload &payload(const QString &chartType, bool useTheme, bool useCache, QVariantMap *side = nullptr);
    void clear();

private:
    struct Variant
    {
        KxChartPayload payload;
        QVariantMap side;
    };

    Variant m_themed;
    Variant m_plain;
    QString m_chartType;
};

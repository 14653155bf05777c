#include "services/payload/kxchartpayloadcache.h"

KxChartPayloadCache *KxChartPayloadCache::instance()
{
    static KxChartPayloadCache cache;
    return &cache;
}

const KxChartPayload &KxChartPayloadCache::payload(const QString &chartType, bool useTheme, bool useCache,
                                                   QVariantMap *side)
{
    if (!useCache || m_themed.payload.isEmpty() || m_chartType != chartType) {
        m_themed.payload = sealChartPayload(chartType, true, &m_themed.side);
        m_plain.payload = sealChartPayload(chartType, false, &m_plain.side);
        m_chartType = chartType;
    }

    const Variant &variant = useTheme ? m_themed : m_plain;
    if (side)
        *side = variant.side;
    return variant.payload;
}

void KxChartPayloadCache::clear()
{
    m_themed = {};
    m_plain = {};
}

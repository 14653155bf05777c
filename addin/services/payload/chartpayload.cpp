#include "services/payload/chartpayload.h"

#include "dizaver/jsonhelper.h"
#include "services/payload/chartcommondata.h"
#include "services/payload/documentthemeinfo.h"
#include "services/payload/kxchartpayloadcache.h"
#include "services/payload/sealedtext.h"
#include "zorbit/settings.h"

#include <QCryptographicHash>

namespace {

QString &chartPayloadRsaPublicKey()
{
    static QString key;
    return key;
}

QByteArray serialized(const QVariantMap &map)
{
    return JsonHelper::variantMapSerialize(map).toUtf8();
}

} // namespace

void loadChartPayloadKey()
{
    chartPayloadRsaPublicKey() = zorbit::serviceKey("payloadPublicKey");
}

KxChartPayload sealChartPayload(const QString &chartType, bool useTheme, QVariantMap *side)
{
    const KxChartCommonData data = buildChartCommonData(chartType);
    const QByteArray plain = serialized(data);

    KxChartPayload payload;
    if (const auto sealed = sealText(plain, chartPayloadRsaPublicKey(), zorbit::serviceKey("payloadIv"))) {
        payload.insert("encrypted_slide", sealed->ciphertext);
        payload.insert("encrypted_aes_key", sealed->wrappedKey);
    }

    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(plain);
    QVariantMap theme;
    if (useTheme) {
        QVariantMap colors;
        QVariantMap fonts;
        documentThemeInfo(colors, fonts);
        digest.addData(serialized(colors) + serialized(fonts));
        theme = {{"theme_color_info", colors}, {"theme_font_info", fonts}};
    }
    payload.insert(theme);
    payload.insert("slide_data_key", QString(digest.result().toHex()));

    if (side) {
        side->insert({{"chart_common_data", data}, {"usetheme", useTheme}});
        side->insert(theme);
    }
    return payload;
}

QPair<QString, KxChartPayload> chartPayloadForType(const QString &chartType, bool useTheme, bool keepSlideDataKey,
                                                   bool useCache)
{
    QVariantMap side;
    KxChartPayload payload = useCache ? KxChartPayloadCache::instance()->payload(chartType, useTheme, true, &side)
                                      : sealChartPayload(chartType, useTheme, &side);
    const KxChartCommonData data = side.value("chart_common_data").toMap();
    if (isChartDataInconsistent(data) || isChartDataEmpty(data))
        return {};

    const QString key = payload.value("slide_data_key").toString();
    if (!keepSlideDataKey)
        payload.remove("slide_data_key");
    return {key, payload};
}

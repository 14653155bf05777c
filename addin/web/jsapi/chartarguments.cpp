#include "web/jsapi/chartarguments.h"

#include "dizaver/klitestyle.h"
#include "dizaver/kxcommonjsapi.h"
#include "services/companions/chartservice.h"
#include "web/jsapi/kjscallresult.h"

#include <cmath>

constexpr int DefaultChartStyle = 201;
constexpr int ThemeColorCount = 12;
constexpr int MaxImageSide = 8192;

int requireChartType(KxWebViewJSContext &context)
{
    const QString key = dizaver::KxCommonJsApi::parseContextArgs(context).value("charttype").toString();
    IKTilboChartService *service = tilboChartService();
    const int code = service ? service->chartTypeFromName(key) : 0;
    if (!code)
        setCallError(context, "parameter of 'charttype' is unspecified");
    return code;
}

int chartStyleOf(const QVariantMap &args)
{
    return args.value("chartstyle", DefaultChartStyle).toInt();
}

QList<QColor> requireThemeColors(KxWebViewJSContext &context, const QString &countError, const QString &itemError)
{
    const QStringList names = dizaver::KxCommonJsApi::parseContextArgs(context).value("colors").toStringList();
    if (names.size() != ThemeColorCount) {
        setCallError(context, countError);
        return {};
    }
    QList<QColor> colors;
    for (const QString &name : names) {
        if (!QColor::isValidColor(name)) {
            setCallError(context, itemError);
            return {};
        }
        colors.append(QColor(name));
    }
    return colors;
}

bool recolorCurrentChart(const QList<QColor> &colors)
{
    IKTilboChartService *service = tilboChartService();
    return service && service->applyChartColors(service->currentChart(), colors);
}

std::optional<QSize> pageImageSize(double width, double height)
{
    // Checked before anything becomes an int, where a huge number could pass for a small one.
    const auto fits = [](double side) { return KLiteStyle::dpiScaled(std::abs(side)) <= MaxImageSide; };
    if (!fits(width) || !fits(height))
        return std::nullopt;
    return KLiteStyle::dpiScaledSize(qRound(width), qRound(height));
}

#include "web/jsapi/kctwebviewjsapibase.h"

#include "companions/iktilbocore.h"
#include "companions/iktilbocoreqhalgo.h"
#include "dizaver/klitestyle.h"
#include "hullkit/ktranspreview.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "hullkit/kxtasktabbar.h"
#include "os/window.h"
#include "services/companions/chartservice.h"
#include "services/companions/companions.h"
#include "services/paths/datafolders.h"
#include "web/jsapi/chartarguments.h"
#include "web/jsapi/kjscallresult.h"
#include "zorbit/app.h"

#include <QCursor>
#include <QImage>

#include <string_view>

constexpr int TabbarApproach = 10;
constexpr QSize DefaultStylePreviewSize(354, 212);
constexpr std::string_view DataUrlPrefix = "data:image/png;base64,";
/// The "chartType" of a template whose preview is an animation.
constexpr int AnimatedChartType = 2;

static bool isCursorOverTaskTabbar()
{
    const KxMainWindow *window = KxApplication::instance()->currentMainWindow();
    const auto *tabbar = window ? window->findChild<KxTaskTabbar *>() : nullptr;
    return tabbar
           && tabbar->rect().adjusted(-dp(TabbarApproach), 0, 0, 0).contains(tabbar->mapFromGlobal(QCursor::pos()));
}

/// Why a page of that window is not the one the user works with; empty when it is.
static QString inactiveReason(const KxMainWindow *window)
{
    if (!QApplication::activeWindow())
        return "no active";
    return window == KxApplication::instance()->currentMainWindow() ? QString() : "no current active";
}

static QString blockedReason(const KxMainWindow *window)
{
    if (isCursorOverTaskTabbar())
        return "in taskpane";
    if (const QString reason = inactiveReason(window); !reason.isEmpty())
        return reason;
    return os::IsWindowEnabled(window) ? QString() : "no enable";
}

/// The page's own picture of the style or, failing that, the chart core's.
static QImage styleImage(const QVariantMap &args, int style)
{
    const std::optional<QSize> size = pageImageSize(args.value("width", DefaultStylePreviewSize.width()).toDouble(),
                                                    args.value("height", DefaultStylePreviewSize.height()).toDouble());
    if (!size)
        return {};

    const QString encoded = args["imageData"].toString().mid(DataUrlPrefix.size());
    QImage image = QImage::fromData(QByteArray::fromBase64(encoded.toLatin1()));
    if (!image.isNull())
        image = image.scaled(*size, Qt::KeepAspectRatio, Qt::FastTransformation);

    IKTilboChartService *service = tilboChartService();
    if (!image.isNull() || !service)
        return image;
    return service->generateChartImage(service->chartTypeFromName(args["resType"].toString()), style, *size, {});
}

KTransPreview &transPreview()
{
    static KTransPreview preview;
    return preview;
}

bool KCTWebViewJsApiBase::previewBlockedReason(QString *reason)
{
    const QString blocked = blockedReason(mainWindowOf(this));
    if (reason && !blocked.isEmpty())
        *reason = blocked;
    return blocked.isEmpty();
}

void KCTWebViewJsApiBase::showPreview(KxWebViewJSContext &context)
{
    QString error;
    if (!previewBlockedReason(&error))
        return setCallError(context, error);

    const QVariantMap args = parseContextArgs(context);
    const int style = args["chartstyle"].toInt();
    error = style < 1 ? previewTemplate(args) : previewStyle(args, style);
    if (!error.isEmpty())
        return setCallError(context, error);

    context.setResultValue("errormsg", "");
    setResult(context, QVariantMap{{"previewInDoc", transPreview().isInPreview()}});
}

QString KCTWebViewJsApiBase::previewTemplate(const QVariantMap &args)
{
    const QString id = args["id"].toString();
    if (id.isEmpty())
        return "input json invalid. no id.";
    if (transPreview().isInPreview())
        return {};

    const bool animated = args["chartType"].toInt() == AnimatedChartType;
    const QString url = args[animated ? "gif_big_url" : "url"].toString();
    if (url.isEmpty())
        return "input json invalid. no url or chartstyle.";
    showPreviewPopup(id, args[animated ? "chart_name" : "category_names"].toString(), url, {});
    return {};
}

QString KCTWebViewJsApiBase::previewStyle(const QVariantMap &args, int style)
{
    if (args["resType"].toString().isEmpty())
        return "invalid resType.";
    showPreviewPopup(QString::number(style), args["category_names"].toString(), {}, styleImage(args, style));
    return {};
}

void KCTWebViewJsApiBase::showPreviewPopup(const QString &id, const QString &title, const QString &imageUrl,
                                           const QImage &image)
{
    if (!m_previewWidget)
        createPreviewWidget();
    auto *window = dynamic_cast<KTilboPreviewWindow *>(m_previewWidget.data());
    if (!window)
        return;

    KxCorePreviewConfig config;
    config.imageUrl = imageUrl;
    config.localPath = imageFilePathForUrl(imageUrl);
    config.previewId = id;
    config.image = image;
    config.option = "V2_default_id_visible";
    window->setTitle(title);
    window->applyConfig(config);
}

void KCTWebViewJsApiBase::showPreviewTheme(KxWebViewJSContext &context)
{
    if (QString reason; !previewBlockedReason(&reason))
        return setCallError(context, reason);
    const QList<QColor> colors =
        requireThemeColors(context, "input json invalid. no colors.", "input json invalid. colors item error.");
    if (colors.isEmpty())
        return;

    transPreview().startPreview(zorbit::kCachedTr("zmo_chart", "Change Chart Style", "CHART_ChartStyle", -1));
    const bool applied = recolorCurrentChart(colors);
    if (!applied)
        transPreview().endPreview(false);
    setResult(context, statusMap(applied));
}

void KCTWebViewJsApiBase::hidePreview(KxWebViewJSContext &)
{
    if (m_previewWidget)
        m_previewWidget->hide();
    if (!isCursorOverTaskTabbar() && transPreview().isInPreview())
        endInDocPreview();
}

void KCTWebViewJsApiBase::getShowPreviewStatus(KxWebViewJSContext &context)
{
    context.setResultValue("result", inactiveReason(mainWindowOf(this)).isEmpty() ? "true" : "false");
}

void KCTWebViewJsApiBase::endInDocPreview()
{
    transPreview().endPreview(false);
    IKTilboCore *core = tilboCore();
    if (IKTilboCoreQhAlgo *quickHelp = core ? core->qhAlgo() : nullptr)
        quickHelp->setPreviewVisible(mainWindowOf(hostWidget()), false);
}

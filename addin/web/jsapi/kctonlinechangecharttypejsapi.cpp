#include "web/jsapi/kctonlinechangecharttypejsapi.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kxapplication.h"
#include "ktilbojsapi/ktilbocommonwebwidget.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "services/companions/chartservice.h"
#include "services/dialog/insertchartdialog.h"
#include "services/objects/ancestors.h"
#include "services/paths/datafolders.h"
#include "services/state/galleryitemsizes.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/chartdisplaynames.h"
#include "telemetry/kxchartdialogresourcebuttonclickreporter.h"
#include "web/jsapi/kjscallresult.h"
#include "widgets/feedback/litetoast.h"
#include "widgets/preview/ktilbodialogpreview.h"
#include "zorbit/settings.h"

#include <QAbstractButton>
#include <QDialog>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

constexpr char NoDialogText[] = "no find dialog.";

QVariantMap sizeMap(const QSize &size)
{
    return {{"width", size.width()}, {"height", size.height()}};
}

QString firstText(const QVariantMap &args, const char *key, const char *fallbackKey)
{
    const QString text = args[key].toString();
    return text.isEmpty() ? args[fallbackKey].toString() : text;
}

KLiteToastWidget::MessageType toastType(const QString &name)
{
    // The names stand in the order of the types' values, which start at 1.
    const QStringList names{"info", "error", "warning", "success", "loading"};
    return KLiteToastWidget::MessageType(names.indexOf(name) + 1);
}

/// How many items of that width go into the row, counting one more when at least minRest is left for it.
qint64 columnsFitting(qint64 rowWidth, qint64 space, qint64 itemWidth, qint64 minRest)
{
    if (rowWidth <= 0)
        return 0;
    const qint64 whole = rowWidth / (itemWidth + space);
    return rowWidth - (whole - 1) * space - whole * itemWidth >= minRest ? whole + 1 : whole;
}

} // namespace

void KCTOnlineChangeChartTypeJsApi::showToast(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString text = args["text"].toString();
    if (text.isEmpty())
        return setCallError(context, "input json invalid. no text.");
    const QString iconType = args.value("iconType", "abnormal").toString();
    const QIcon icon = KxApplication::instance()->loadIcon(QString("reminder_surface_%1_l_24").arg(iconType));
    if (icon.isNull())
        return setCallError(context, "input json invalid. iconType invalid.");
    const QString linkText = args["linkText"].toString();
    const QString linkAction = args["linkAction"].toString();
    if (!linkText.isEmpty() && linkAction.isEmpty())
        return setCallError(context, "input json invalid. linkAction invalid.");

    const QPoint offset = KLiteStyle::dpiScaledPoint(77, 122);
    const Qt::Alignment alignment = Qt::AlignTop | Qt::AlignHCenter;
    if (linkText.isEmpty())
        return showLiteToast(dialog(), text, icon, alignment, offset);
    showLiteToastWithButton(
        dialog(), toastType(args["messageType"].toString()), text, icon, linkText, this,
        [this, linkAction] { callPage(linkAction, {}); }, alignment, offset);
}

void KCTOnlineChangeChartTypeJsApi::showPreview(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString id = args["id"].toString();
    if (id.isEmpty())
        return setCallError(context, "input json invalid. no id.");
    const QString url = firstText(args, "url", "gif_big_url");
    if (url.isEmpty())
        return setCallError(context, "input json invalid. no url.");
    QString title = zorbit::kcmc::support("OnlineChartTypeByTags") ? titleFromTags(args["tags"].toList()) : QString();
    if (title.isEmpty())
        title = firstText(args, "category_names", "chart_name");
    if (title.isEmpty())
        return setCallError(context, "input json invalid. no name.");

    if (!m_preview)
        createPreviewWidget();
    m_previewParams = args;
    const QString description = QString("%1 · %2").arg(KxOnlineChartGalleryCommand::tr("chart"), title);
    const int kind = args["free"].toBool() ? KTilboDialogPreview::Standard : KTilboDialogPreview::Premium;
    m_preview->setCollected(args["hasCollect"].toBool(), args["isCollected"].toBool());
    m_preview->setNavigationEnabled(args["hasPrev"].toBool(), args["hasNext"].toBool());
    m_preview->showPreview(url, imageFilePathForUrl(url), id, description, kind, false);

    context.setResultValue("errormsg", "");
    setResult(context, QVariantMap());
}

void KCTOnlineChangeChartTypeJsApi::hidePreview(KxWebViewJSContext &)
{
    if (m_preview)
        m_preview->hide();
}

void KCTOnlineChangeChartTypeJsApi::getViewColumn(KxWebViewJSContext &context)
{
    if (auto *state = KxOnlineChartStyleControll::instance())
        setResult(context, QVariantMap{{"value", state->viewColumn()}, {"isDefault", state->isDefaultViewColumn()}});
}

void KCTOnlineChangeChartTypeJsApi::setUseDocTheme(KxWebViewJSContext &context)
{
    if (auto *state = KxOnlineChartStyleControll::instance())
        state->setUseDocTheme(parseContextArgs(context).value("value").toBool());
}

void KCTOnlineChangeChartTypeJsApi::getUseDocTheme(KxWebViewJSContext &context)
{
    if (const auto *state = KxOnlineChartStyleControll::instance())
        setResult(context, QVariantMap{{"value", state->isUseDocTheme()}});
}

void KCTOnlineChangeChartTypeJsApi::triggerAction(KxWebViewJSContext &context)
{
    const bool done = runDialogAction(dialog(), parseContextArgs(context).value("action").toString());
    setResult(context, QVariantMap{{"isOk", done}});
}

void KCTOnlineChangeChartTypeJsApi::getCategoryTitle(KxWebViewJSContext &context)
{
    if (!dialog())
        return setCallError(context, NoDialogText);
    const auto *navigation = dialog()->findChild<QWidget *>("GlobalNavigation");
    if (!navigation)
        return setCallError(context, "no specified navigation.");
    setResult(context, QVariant(navigation->property("text").toString()));
}

void KCTOnlineChangeChartTypeJsApi::getDialogSize(KxWebViewJSContext &context)
{
    if (!dialog())
        return setCallError(context, NoDialogText);
    setResult(context, sizeMap(dialog()->size()));
}

void KCTOnlineChangeChartTypeJsApi::calcItemSize(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    setResult(context, sizeMap(itemSizeForWidth(args["width"].toInt(), args["space"].toInt())));
}

void KCTOnlineChangeChartTypeJsApi::createPreviewWidget()
{
    m_preview = new KTilboDialogPreview(dialog());
    m_preview->setObjectName("ChartTypeJsPreview");
    for (QAbstractButton *button : m_preview->findChildren<QAbstractButton *>()) {
        button->setProperty("{first_cat_name}", "我的资源");
        button->setProperty("{second_cat_name}", "最近使用");
        button->setProperty("ignorToken", true);
        button->installEventFilter(
            new KxChartDialogResourceButtonClickReporter(button->objectName(), {}, button, "@preview_page"));
    }

    using Self = KCTOnlineChangeChartTypeJsApi;
    connect(m_preview, &KTilboDialogPreview::aboutToHide, this, &Self::onPreviewHide);
    connect(m_preview, &KTilboDialogPreview::prevClicked, this, &Self::onPreviewPrev);
    connect(m_preview, &KTilboDialogPreview::nextClicked, this, &Self::onPreviewNext);
    connect(m_preview, &KTilboDialogPreview::insertClicked, this, &Self::onPreviewInsert);
    connect(m_preview, &KTilboDialogPreview::collectClicked, this, &Self::onPreviewCollect);
}

void KCTOnlineChangeChartTypeJsApi::onPreviewHide()
{
    relayPreviewEvent("onPreviewHide");
}

void KCTOnlineChangeChartTypeJsApi::onPreviewPrev()
{
    relayPreviewEvent("onPreviewPrev");
}

void KCTOnlineChangeChartTypeJsApi::onPreviewNext()
{
    relayPreviewEvent("onPreviewNext");
}

void KCTOnlineChangeChartTypeJsApi::onPreviewInsert()
{
    relayPreviewEvent("onWindowInsertPreviewDownload");
}

void KCTOnlineChangeChartTypeJsApi::onPreviewCollect()
{
    relayPreviewEvent("onPreviewCollect");
}

QString KCTOnlineChangeChartTypeJsApi::titleFromTags(const QVariantList &tags)
{
    const QRegularExpression plainName("^[a-zA-Z0-9\\- ]+$");
    IKTilboChartService *service = tilboChartService();
    for (const QVariant &tag : tags) {
        const QString name = tag.toMap().value("name").toString();
        if (!plainName.match(name).hasMatch())
            continue;
        if (const QString category = chartCategoryDisplayName(name, true); !category.isEmpty())
            return category;
        if (service && service->chartTypeFromName(name) != 0)
            return chartTypeDisplayName(name);
    }
    return {};
}

QDialog *KCTOnlineChangeChartTypeJsApi::dialog()
{
    auto *own = nearest<QDialog>(this);
    return own ? own : nearest<QDialog>(hostWidget());
}

QSize KCTOnlineChangeChartTypeJsApi::itemSizeForWidth(int width, int space)
{
    // Both numbers come from the page, so the sums are made in 64 bits.
    const auto [smallest, largest] = galleryItemSizes(dialog());
    if (!smallest.isValid() || qint64(smallest.width()) + space <= 0)
        return {};

    const qint64 fitting = std::min(columnsFitting(width, space, smallest.width(), smallest.width()),
                                    columnsFitting(width, space, largest.width(), 1));
    const qint64 columns = std::max<qint64>(fitting, minColumnCount());
    if (columns < 1)
        return smallest;
    const qint64 itemWidth = (width - (columns - 1) * space) / columns;
    if (std::abs(itemWidth) > std::numeric_limits<int>::max())
        return {};
    return {int(itemWidth), int(float(itemWidth) * (float(smallest.height()) / float(smallest.width())))};
}

void KCTOnlineChangeChartTypeJsApi::callPage(const QString &function, const QString &text)
{
    if (auto *view = qobject_cast<KTilboCommonWebWidget *>(hostWidget()))
        view->callbackToJS(function, text, true);
}

void KCTOnlineChangeChartTypeJsApi::relayPreviewEvent(const QString &function)
{
    callPage(function, JsonHelper::convertVariantToString(m_previewParams));
}

#include "moc_kctonlinechangecharttypejsapi.cpp"

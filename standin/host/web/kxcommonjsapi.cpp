/*
 * Answers the calls that a page makes to its host. Arguments are parsed from the call's context,
 * and the answer goes back into the same context: callstatus "ok" with a result, or "error" with a
 * reason. Requests that concern the surrounding window leave as signals, while dialogs and the
 * system browser are opened from here after the address has been checked.
 */
#include "dizaver/kxcommonjsapi.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kxcommonwebdialog.h"
#include "dizaver/kxjsapiaccounthandler.h"
#include "standin/host/web/trustedorigins.h"
#include "zorbit/app.h"

#include <QDesktopServices>

namespace dizaver {

constexpr int maxWindowSide = 4096;
constexpr QSize defaultDialogSize(800, 600);

static QVariantMap successObject(const QVariant &value)
{
    return {{"callstatus", "ok"}, {"result", value}};
}

static void refuse(KxWebViewJSContext &context, const QString &reason)
{
    context.setResultValue("callstatus", "error");
    context.setResultValue("errormsg", reason);
}

/// Empty unless the arguments hold a size that a window can have.
static QSize windowSize(const QVariantMap &args)
{
    const QSize size(args["width"].toInt(), args["height"].toInt());
    // A missing or non-numeric side counts as 0, and one above 4096 voids both: 5000 by 300 gives
    // an invalid size. A negative side is returned as it is, so callers have to test isEmpty(),
    // which covers these cases.
    return size.width() <= maxWindowSide && size.height() <= maxWindowSide ? size : QSize();
}

KxCommonJsApi::KxCommonJsApi(KxWebViewContainer *container)
    : KxWebViewAsynJSObject(container)
{}

void KxCommonJsApi::initHandlers()
{
    // The first argument makes this object the handler's owner, the second the page that it calls
    // back.
    setHandler("common.account", new KxJSApiAccountHandler(this, this));
}

QVariantMap KxCommonJsApi::parseContextArgs(const KxWebViewJSContext &context)
{
    return KxWebViewJSApiHandler::parseContextArgs(context, false);
}

void KxCommonJsApi::setResult(KxWebViewJSContext &context, const QVariant &value)
{
    const QVariantMap object = successObject(value);
    for (auto member = object.begin(); member != object.end(); ++member)
        context.setResultValue(member.key(), member.value());
}

void KxCommonJsApi::setResult(KxWebViewJSContext &context, const QVariantMap &value)
{
    // The explicit QVariant picks the other overload; passing the map itself would call this
    // function again without end.
    setResult(context, QVariant(value));
}

QString KxCommonJsApi::formatResult(const QVariant &value)
{
    // Gives a callback the same object that setResult() puts into a context: true becomes
    // callstatus "ok" with result true.
    return JsonHelper::variantMapSerialize(successObject(value));
}

QWidget *KxCommonJsApi::widgetParent()
{
    return container() ? container()->window() : nullptr;
}

KxCommonWebDialog *KxCommonJsApi::createNewUrlWidget(QWidget *parent, int width, int height, bool modal, bool resizable)
{
    // The new page gets a plain KxCommonJsApi, whatever class this object has. The dialog deletes
    // itself when closed, so the caller must not keep the pointer beyond that.
    return new KxCommonWebDialog([](KxWebViewContainer *page) { return new KxCommonJsApi(page); }, parent, width,
                                 height, modal, resizable, KxCommonWebDialog::DeleteOnClose);
}

QString KxCommonJsApi::getLocalStoragePath()
{
    return {};
}

QString KxCommonJsApi::getSkinConfigPath()
{
    return {};
}

QString KxCommonJsApi::getModuleName()
{
    return "common";
}

void KxCommonJsApi::closeWindow(KxWebViewJSContext &)
{
    // The web widget that hosts the page is connected to this signal and decides what closing
    // means.
    emit closeRequested();
}

void KxCommonJsApi::setWindowSize(KxWebViewJSContext &context)
{
    const QSize size = windowSize(parseContextArgs(context));
    if (size.isEmpty())
        return refuse(context, "invalid size");
    emit windowSizeChange(size);
}

void KxCommonJsApi::openWebDialog(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString url = args["url"].toString();
    // The address is checked before a dialog is created, so a refused call leaves no window
    // behind.
    if (!standin::isPageAddress(QUrl(url)))
        return refuse(context, "invalid url");

    // Unlike setWindowSize(), a bad size is no error here. The default replaces both sides: 5000
    // by 300 becomes 800 by 600, not 4096 by 300.
    const QSize size = windowSize(args).isEmpty() ? defaultDialogSize : windowSize(args);
    KxCommonWebDialog *dialog = createNewUrlWidget(widgetParent(), size.width(), size.height(), args["modal"].toBool(),
                                                   args["resizable"].toBool());
    dialog->load(url);
    // show() returns at once even for a modal dialog, so the page's call is not held up until the
    // dialog closes.
    dialog->show();
}

void KxCommonJsApi::navigateOnNewWindow(KxWebViewJSContext &context)
{
    const QString url = parseContextArgs(context).value("url").toString();
    // Other schemes, such as file, would make the desktop start whatever program is registered for
    // them. QUrl lowers the case of the scheme, so HTTPS passes too.
    if (!zorbit::vaultor::KProcess::checkUrl(url) || !QStringList{"http", "https"}.contains(QUrl(url).scheme()))
        return refuse(context, "invalid url");
    QDesktopServices::openUrl(url);
}

void KxCommonJsApi::publishMessage(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    onBoardcastCustomMessage(args["msgProc"].toString(), JsonHelper::convertVariantToString(args["msgProcArgs"]));
}

void KxCommonJsApi::getModuleInfo(KxWebViewJSContext &context)
{
    setResult(context, QVariantMap{{"name", getModuleName()},
                                   {"localStoragePath", getLocalStoragePath()},
                                   {"skinConfigPath", getSkinConfigPath()}});
}

void KxCommonJsApi::onBoardcastCustomMessage(const QString &function, const QString &text)
{
    // In this class the message goes back to the page that published it and to no other.
    callbackToJS(function, text);
}

} // namespace dizaver

#include "dizaver/moc_kxcommonjsapi.cpp"

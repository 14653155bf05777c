#include "web/jsapi/kctwebviewjsapibase.h"

#include "services/objects/ancestors.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "web/jsapi/kjscallresult.h"

#include <QDialog>

constexpr char DataTooLargeMessage[] = "1";

void KCTWebViewJsApiBase::setDragArea(KxWebViewJSContext &context)
{
    const QVariantList numbers = context.getArray("params");
    if (numbers.size() < 4)
        return setCallError(context, InvalidInputText);
    // A rectangle adds its size to its position, which must not overflow.
    const auto at = [&numbers](int i) { return qBound(-QWIDGETSIZE_MAX, numbers[i].toInt(), QWIDGETSIZE_MAX); };
    emit dragArea(QRect(at(0), at(1), at(2), at(3)));
}

void KCTWebViewJsApiBase::hideWindow(KxWebViewJSContext &)
{
    emit hideWindow();
}

void KCTWebViewJsApiBase::showWindow(KxWebViewJSContext &)
{
    emit showWindow();
}

void KCTWebViewJsApiBase::openOnlineTaskPane(KxWebViewJSContext &context)
{
    if (const QVariantMap args = parseContextArgs(context); !args.isEmpty())
        emit openTaskPane(args["url"].toString());
}

void KCTWebViewJsApiBase::showModelDialog(KxWebViewJSContext &context)
{
    if (parseContextArgs(context).value("type", DataTooLargeMessage).toString() != DataTooLargeMessage)
        return setResult(context, QVariantMap());

    // The modal box runs an event loop, in which the page may close.
    const QPointer guard(this);
    if (KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance())
        state->showDataTooLargeDialog(nearest<QDialog>(hostWidget()));
    if (guard)
        setResult(context, QVariantMap{{"status", "cancel"}});
}

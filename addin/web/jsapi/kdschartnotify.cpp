#include "web/jsapi/kdschartnotify.h"

#include "dizaver/jsonhelper.h"
#include "hullkit/kxmainwindow.h"
#include "web/jsapi/kctwebviewjsapibase.h"

KDsChartNotify::KDsChartNotify(KxMainWindow *mainWindow, KCTWebViewJsApiBase *jsApi)
    : m_mainWindow(mainWindow)
    , m_jsApi(jsApi)
{}

QWidget *KDsChartNotify::hostWidget() const
{
    return m_mainWindow;
}

QString KDsChartNotify::name() const
{
    return "dsCharts";
}

void KDsChartNotify::onResult(const QString &callback, const QVariant &value)
{
    onCallback(callback, JsonHelper::convertVariantToString(value));
}

void KDsChartNotify::onCallback(const QString &callback, const QString &text)
{
    if (m_jsApi)
        m_jsApi->callbackToJS(callback, text);
}

#include "moc_kdschartnotify.cpp"

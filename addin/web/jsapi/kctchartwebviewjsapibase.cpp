#include "web/jsapi/kctchartwebviewjsapibase.h"

#include "services/batch/kxchartshapeenummgr.h"

#include <QWidget>

KCTChartWebViewJsApiBase::~KCTChartWebViewJsApiBase()
{
    KxChartShapeEnumMgr::instance()->onOwnerDestroyed(this);
}

void KCTChartWebViewJsApiBase::notifyBatchApplyResult(bool result, const QString &tip)
{
    callbackToJS("notifyBatchApplyResult", formatResult(QVariantMap{{"result", result}, {"tip", tip}}));
}

QVariantMap KCTChartWebViewJsApiBase::contextInfo(const QString &key)
{
    if (key.compare("nox", Qt::CaseInsensitive) != 0)
        return {};
    for (const QObject *object = this; object; object = object->parent()) {
        if (object->inherits("KxTpTilboFeatureGalleryView"))
            return object->property("noxInfo").toMap();
    }
    return {};
}

QWidget *KCTChartWebViewJsApiBase::hostWidget()
{
    return KTilboCommonJsApi::hostWidget();
}

#include "moc_kctchartwebviewjsapibase.cpp"

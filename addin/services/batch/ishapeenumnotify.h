#pragma once

#include <QVariantMap>

class QWidget;

/// The owner of a batch: the page that started it. It calls KxChartShapeEnumMgr::onOwnerDestroyed() when it goes.
class IShapeEnumNotify
{
public:
    virtual void notifyBatchApplyResult(bool result, const QString &tip) = 0;
    /// For the key "nox", the entries through which the user came to the page.
    virtual QVariantMap contextInfo(const QString &key) = 0;
    virtual QWidget *hostWidget() = 0;

protected:
    ~IShapeEnumNotify() = default;
};

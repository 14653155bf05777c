#pragma once

#include "zmo/ikcoreobject.h"

#include <QVector>

/// A filter that keeps track of the core objects it is registered with. It leaves one that is destroyed, and all of
/// them when it is destroyed itself.
class KCoreNotifyFilterBase : public IKCoreNotifyFilter
{
public:
    KCoreNotifyFilterBase() = default;
    virtual ~KCoreNotifyFilterBase();
    Q_DISABLE_COPY_MOVE(KCoreNotifyFilterBase)

    void registerToCoreObject(IKCoreObject *object);
    void unRegisterFromCoreObject(IKCoreObject *object);
    bool isRegisteredTo(IKCoreObject *object) const { return m_objects.contains(object); }

    /// Hands the notification to one of the two handlers.
    int OnFilterNotify(zmoNotify *notification) override;
    virtual int OnNormalNotify(zmoNotify *) { return 1; }
    virtual int OnDestroyNotify(zmoNotify *) { return 1; }

private:
    QVector<IKCoreObject *> m_objects;
};

#pragma once

#include "services/batch/ichartshapeenum.h"
#include "services/batch/ienumeventdelegate.h"

#include <QObject>
#include <QTimer>

/// Runs one batch at a time, in steps from the event loop. What happens to each chart is up to its delegate.
class KxChartShapeEnumMgr : public QObject
{
public:
    /// The two faces of one object.
    struct Delegate
    {
        std::unique_ptr<IEnumEventDelegate> observer;
        IChartShapeAccept *receiver = nullptr;
    };
    using DelegateFactory = Delegate (*)();

    explicit KxChartShapeEnumMgr(Delegate delegate);

    /// Says how instance() makes its delegate; called when the add-in loads.
    static void setDelegateFactory(DelegateFactory factory);
    static KxChartShapeEnumMgr *instance();

    /// False while a batch runs, or when the active document has nothing to enumerate.
    bool start(const KChartResInfo &info, bool all, IShapeEnumNotify *owner);
    /// Ends the batch at once: as stopped by the user, or else as finished.
    void stop(bool stopped);
    /// Finishes the batch if this is its owner.
    void onOwnerDestroyed(IShapeEnumNotify *owner);
    bool isRunning() const { return m_enumerator != nullptr; }

private:
    using Action = void (KxChartShapeEnumMgr::*)();

    void scheduleStep(int ms, Action action);
    void onStep();
    void onFinish();

    Delegate m_delegate;
    std::unique_ptr<IChartShapeEnum> m_enumerator;
    IShapeEnumNotify *m_owner = nullptr;
    /// Stopped when a batch ends, so that nothing of it reaches the next one.
    QTimer m_timer;
    Action m_action = nullptr;
};

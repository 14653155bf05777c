/*
 * Wraps a function in a heap object that frees itself after it is triggered.
 */
#include "legacy/thread/kfunctionsingleslot.h"

namespace tilbo::base {

KFunctionSingleSlot *KFunctionSingleSlot::create(std::function<void()> function)
{
    auto *slot = new KFunctionSingleSlot;
    slot->m_function = std::move(function);
    return slot;
}

void KFunctionSingleSlot::onTrigger()
{
    // Emptied before the call, so a second trigger while the function runs finds nothing to run.
    if (const auto function = std::exchange(m_function, nullptr))
        function();
    deleteLater();
}

} // namespace tilbo::base

#include "moc_kfunctionsingleslot.cpp"

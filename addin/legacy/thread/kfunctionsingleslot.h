#pragma once

#include <QObject>

#include <functional>

namespace tilbo::base {

/// A slot that runs a function once and then deletes itself.
class KFunctionSingleSlot : public QObject
{
    Q_OBJECT
public:
    static KFunctionSingleSlot *create(std::function<void()> function);

public slots:
    void onTrigger();

private:
    KFunctionSingleSlot() = default;

    std::function<void()> m_function;
};

} // namespace tilbo::base

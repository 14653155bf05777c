#pragma once

#include <QObject>

class IReduceMemoryImpl;

/// Carries the host's low-memory signal to a class template, which cannot have slots. The target owns it.
class CBridgeReduceMemory : public QObject
{
    Q_OBJECT
public:
    explicit CBridgeReduceMemory(IReduceMemoryImpl *target);

public slots:
    void doCommonReduceMemory();

private:
    IReduceMemoryImpl *m_target;
};

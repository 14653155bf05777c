#pragma once

/// Something that can give memory back when the host is short of it.
class IReduceMemoryImpl
{
public:
    virtual ~IReduceMemoryImpl() = default;
    virtual void reduceMemory() = 0;
};

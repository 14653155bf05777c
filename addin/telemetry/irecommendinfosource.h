#pragma once

struct KRecommendInfo;

/// A gallery item that stands for a template. This is all that telemetry knows of the chart items.
class IRecommendInfoSource
{
public:
    virtual const KRecommendInfo &recommendInfo() const = 0;

protected:
    ~IRecommendInfoSource() = default;
};

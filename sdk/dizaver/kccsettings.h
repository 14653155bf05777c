#pragma once

#include "zorbit/settings.h"

class KCCCommonSettings : public zorbit::kcc::KCCBaseSettings
{
public:
    KCCCommonSettings();
};

class KCCPluginsSettings : public zorbit::kcc::KCCBaseSettings
{
public:
    /// With perApp, each of the apps has values of its own.
    explicit KCCPluginsSettings(bool perApp = false);
};

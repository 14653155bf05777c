#include "zorbit/settings.h"

#include "dizaver/kccsettings.h"
#include "standin/host/core/environment.h"
#include "zorbit/app.h"

using standin::Environment;

namespace zorbit {

KCommonSettings::KCommonSettings()
    : QSettings(Environment::settingsPath(), IniFormat)
{
    beginGroup("common");
}

QString serviceKey(const QString &name)
{
    return Environment::setting("keys/" + name).toString();
}

kcc::KCCBaseSettings::KCCBaseSettings(const QString &section)
    : QSettings(Environment::settingsPath(), IniFormat)
{
    beginGroup(section);
}

bool kcmc::support(const QString &name)
{
    return Environment::setting("switches/" + name, true).toBool();
}

bool kentrycontrol::isEntryNeedHide(const QString &entry)
{
    return !kcmc::support(entry);
}

} // namespace zorbit

KCCCommonSettings::KCCCommonSettings()
    : KCCBaseSettings("common")
{}

KCCPluginsSettings::KCCPluginsSettings(bool perApp)
    : KCCBaseSettings(perApp ? "plugins/" + zorbit::appName() : "plugins")
{}

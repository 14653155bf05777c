#pragma once

#include <QSettings>

namespace zorbit {

/// The settings that all apps share.
class KCommonSettings : public QSettings
{
public:
    KCommonSettings();
};

/// A public key or initialisation vector agreed with the template service; empty when it is not configured.
QString serviceKey(const QString &name);

namespace kcc {

/// One section of the settings that an administrator can preset.
class KCCBaseSettings : public QSettings
{
protected:
    explicit KCCBaseSettings(const QString &section);
};

} // namespace kcc

namespace kcmc {

/// Whether the named cloud switch is on.
bool support(const QString &name);

} // namespace kcmc

namespace kentrycontrol {

/// Whether the entry policy hides the entry.
bool isEntryNeedHide(const QString &entry);

} // namespace kentrycontrol
} // namespace zorbit

#pragma once

#include <QStringList>

namespace zorbit {

/// Installs the translations of plug-ins. The application owns it.
class KAppTranslators
{
public:
    virtual ~KAppTranslators() = default;

    virtual void installPluginTranslation(const QString &name, const QStringList &files,
                                          const void *addressInModule) = 0;
    virtual void uninstallPluginTranslation(const QString &name, const void *addressInModule) = 0;
};

namespace i18n {

/// The interface languages, the preferred one first.
QStringList uiLanguages(bool withFallback);

} // namespace i18n
} // namespace zorbit

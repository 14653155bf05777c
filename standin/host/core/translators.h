#pragma once

#include "zorbit/kapptranslators.h"

#include <QTranslator>

#include <map>
#include <memory>

namespace standin {

/// Installs, of each file, the first interface language that a plug-in has it in.
class Translators : public zorbit::KAppTranslators
{
public:
    void installPluginTranslation(const QString &name, const QStringList &files, const void *addressInModule) override;
    void uninstallPluginTranslation(const QString &name, const void *addressInModule) override;

private:
    std::multimap<QString, std::unique_ptr<QTranslator>> m_installed;
};

} // namespace standin

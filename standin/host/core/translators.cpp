#include "standin/host/core/translators.h"

#include "standin/host/core/environment.h"
#include "zorbit/dirs.h"

#include <QCoreApplication>

QStringList zorbit::i18n::uiLanguages(bool withFallback)
{
    const QString fallback = "en_US";
    QStringList languages{standin::Environment::setting("common/language", fallback).toString()};
    if (withFallback && !languages.contains(fallback))
        languages.append(fallback);
    return languages;
}

namespace standin {

static std::unique_ptr<QTranslator> loadTranslation(const QStringList &folders, const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &language : zorbit::i18n::uiLanguages(true)) {
        for (const QString &folder : folders) {
            if (translator->load(file, folder + '/' + language))
                return translator;
        }
    }
    return nullptr;
}

void Translators::installPluginTranslation(const QString &name, const QStringList &files, const void *addressInModule)
{
    const QStringList folders = zorbit::dirs::pluginMuiPath(name, addressInModule);
    for (const QString &file : files) {
        if (auto translator = loadTranslation(folders, file)) {
            QCoreApplication::installTranslator(translator.get());
            m_installed.emplace(name, std::move(translator));
        }
    }
}

void Translators::uninstallPluginTranslation(const QString &name, const void *)
{
    // A translator removes itself from the application when it is deleted.
    m_installed.erase(name);
}

} // namespace standin

#include "services/host/packages.h"

#include "hullkit/kxapplication.h"
#include "services/companions/modules.h"
#include "services/host/client.h"
#include "zorbit/dirs.h"
#include "zorbit/kapptranslators.h"

#include <QDir>
#include <QResource>

static zorbit::KAppTranslators *translators()
{
    const auto *application = KxApplication::instance();
    return application ? application->translator() : nullptr;
}

/// For each interface language, the package of the primary folder or else of the fallback folder.
static QStringList iconPackages()
{
    const QStringList folders = zorbit::dirs::pluginMuiPath(PluginName, addinAddress()).mid(0, 2);
    QStringList packages;
    for (const QString &language : zorbit::i18n::uiLanguages(true)) {
        for (const QString &folder : folders) {
            const QString path = QDir::cleanPath(QString("%1/%2/icons_svg.data").arg(folder, language));
            if (QFile::exists(path)) {
                packages.append(path);
                break;
            }
        }
    }
    return packages;
}

void installTranslationAndIcons()
{
    if (auto *host = translators())
        host->installPluginTranslation(PluginName, {PluginName}, addinAddress());
    for (const QString &package : iconPackages())
        QResource::registerResource(package);
}

void uninstallTranslationAndIcons()
{
    if (auto *host = translators())
        host->uninstallPluginTranslation(PluginName, addinAddress());
    for (const QString &package : iconPackages())
        QResource::unregisterResource(package);
}

#include "services/host/theme.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/kskin.h"
#include "services/host/client.h"
#include "services/paths/datafolders.h"

#include <QCoreApplication>

QColor commonPaletteColor(const QString &token, const QColor &fallback)
{
    return KDrawHelper::getColorFromTheme("CommonPalette", token, fallback, true);
}

QColor commonThemePaletteColor(const QString &token, const QColor &fallback)
{
    return KDrawHelper::getColorFromTheme("CommonThemePalette", token, fallback, true);
}

QString commonPaletteColorRgba(const QString &token, const QColor &fallback)
{
    return colorToRgbaText(commonPaletteColor(token, fallback));
}

QString colorToRgbaText(const QColor &color)
{
    return QString("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

bool isDarkSkin()
{
    return KDrawHelper::getHintFromTheme("TilboBaseConfig", "is-dark-skin", 0) != 0;
}

bool addSkinSubPackage(const QString &name, const QString &path, const QString &fileName)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (name.isEmpty() || !application)
        return false;
    auto *skin = application->findChild<KSkin *>();
    return skin && (skin->hasSubPackage(name) || skin->addSubPackage(name, path, fileName));
}

void registerThemeSkinPackage()
{
    addSkinSubPackage(PluginName, muiResourceDir() + "default/theme", {});
}

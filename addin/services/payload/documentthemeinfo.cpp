#include "services/payload/documentthemeinfo.h"

#include "services/document/hostaccess.h"
#include "services/paths/datafolders.h"
#include "zmo/ikdocument.h"
#include "zmo/theme.h"
#include "zorbit/dirs.h"

#include <QFileInfo>

namespace {

constexpr int changeColorType = 16;

QVariantMap colorInfo(const drawing::ThemeColorScheme &scheme)
{
    QStringList texts;
    for (const drawing::Color &color : scheme.getColor())
        texts.append(color.toRgb().name(QColor::HexRgb).mid(1));
    return {{"color_scheme", texts}, {"change_color_type", changeColorType}};
}

QVariantMap typefaces(const drawing::FontCollection &fonts)
{
    return {{"latin", fonts.latinFont}, {"east_asian", fonts.eastAsianFont}};
}

QVariantMap fontInfo(const drawing::ThemeFontScheme &scheme)
{
    QVariantMap info{{"theme_font_name", scheme.name}};
    // The service knows the schemes that come with the suite by their names.
    const QString file =
        zorbit::dirs::frameworks() + "/document theme/theme fonts/" + safeFileName(scheme.name) + ".xml";
    if (!QFileInfo::exists(file)) {
        info.insert("is_custom_font", true);
        info.insert("font_infos",
                    QVariantMap{{"major", typefaces(scheme.majorFont)}, {"minor", typefaces(scheme.minorFont)}});
    }
    return info;
}

} // namespace

void documentThemeInfo(QVariantMap &colors, QVariantMap &fonts)
{
    IKDocument *document = activeDocument();
    const drawing::Theme *theme = document ? document->theme() : nullptr;
    if (!theme)
        return;
    if (theme->colorScheme)
        colors = colorInfo(*theme->colorScheme);
    if (theme->fontScheme)
        fonts = fontInfo(*theme->fontScheme);
}

#pragma once

#include <QColor>
#include <QString>

// The fallback is the answer when the theme has no such token.
QColor commonPaletteColor(const QString &token, const QColor &fallback = {});
QColor commonThemePaletteColor(const QString &token, const QColor &fallback = {});
QString commonPaletteColorRgba(const QString &token, const QColor &fallback = {});

/// The colour as a style sheet spells it.
QString colorToRgbaText(const QColor &color);
bool isDarkSkin();

/// Adds a folder of theme classes to the host's skin, unless it has one of that name.
bool addSkinSubPackage(const QString &name, const QString &path, const QString &fileName);
/// Adds the add-in's own theme classes. Commands call it before they build widgets.
void registerThemeSkinPackage();

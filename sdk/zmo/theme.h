/*
 * Plain values describing a document's theme; either scheme can be absent without the other, so
 * test each optional before reading it.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <optional>

namespace drawing {

struct Color
{
    QRgb value = 0;

    // QColor ignores the alpha of a QRgb, so the result is opaque.
    QColor toRgb() const { return QColor(value); }
};

struct ThemeColorScheme
{
    QVector<Color> colors;

    const QVector<Color> &getColor() const { return colors; }
};

struct FontCollection
{
    QString latinFont;
    QString eastAsianFont;
};

struct ThemeFontScheme
{
    QString name;
    FontCollection majorFont;
    FontCollection minorFont;
};

/// The colours and fonts of a document.
struct Theme
{
    std::optional<ThemeColorScheme> colorScheme;
    std::optional<ThemeFontScheme> fontScheme;
};

} // namespace drawing

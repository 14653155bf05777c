#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace standin::charts {

enum class Legend { None, Top, Bottom, Right };

/// How a chart is dressed, whatever its type and data. The defaults are the plain built-in look.
struct Look
{
    /// One colour a series (a point, in pies), repeated as needed. Never empty.
    QList<QColor> palette = {0x2f6fed, 0xf5923e, 0x27b08b, 0xf2c037, 0x8a63e8, 0xe8566d};
    QColor background = Qt::white;
    QColor text = 0x3d4451;
    bool gradient = false; ///< Fills fade towards the base line.
    bool grid = true;
    bool valueAxis = true;
    bool labels = false; ///< Values are written at the points.
    Legend legend = Legend::Bottom;
    int barWidth = 62; ///< Percent of a category's room, 10 to 100.
    int lineWidth = 2; ///< 1 to 8.
    QString font = {}; ///< Empty for the plain sans-serif.

    bool operator==(const Look &) const = default;

    QColor color(int index) const { return palette.at(index % palette.size()); }

    QJsonObject toJson() const;
    /// Nothing unless every member is there, of its type and within its range.
    static std::optional<Look> fromJson(const QJsonObject &json);
};

constexpr int DefaultStyle = 201;

/// The numbers of the built-in looks, DefaultStyle first.
QList<int> presetStyles();
/// A built-in look, in the theme's accent colours when they are given. An unknown style gives the default one.
Look presetLook(int style, const QList<QColor> &themeColors = {});

} // namespace standin::charts

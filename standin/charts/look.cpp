/*
 * Writes looks to JSON, reads them back and makes the built-in ones from a table. Reading leans on
 * writing: fromJson takes in whatever it can, then compares toJson of the result with the input,
 * so both must treat every member alike. The built-in looks are numbered by their place in the
 * table, which presetStyles and presetLook share.
 */
#include "standin/charts/look.h"

#include <QJsonArray>

#include <algorithm>

namespace standin::charts {
namespace {

// Indexed by Legend's values, so the order here must be that of the enum.
constexpr const char *LegendNames[] = {"none", "top", "bottom", "right"};

struct Preset
{
    bool dark;
    bool gradient;
    bool grid;
    bool labels;
    Legend legend;
    int barWidth;
    int lineWidth;
};

// A row's place is its style number: the first is 201, the third 203. Rows put in anywhere but at
// the end renumber those after them.
constexpr Preset Presets[] = {
    {false, false, true, false, Legend::Bottom, 62, 2}, {false, false, false, true, Legend::Top, 80, 3},
    {false, true, true, false, Legend::Right, 70, 3},   {false, false, true, true, Legend::Bottom, 72, 1},
    {true, false, true, false, Legend::Bottom, 62, 2},  {true, true, false, true, Legend::Top, 80, 4},
};

} // namespace

QJsonObject Look::toJson() const
{
    QJsonArray colors;
    for (const QColor &color : palette)
        colors.append(color.name());
    return {{"palette", colors},    {"background", background.name()},
            {"text", text.name()},  {"gradient", gradient},
            {"grid", grid},         {"valueAxis", valueAxis},
            {"labels", labels},     {"legend", LegendNames[int(legend)]},
            {"barWidth", barWidth}, {"lineWidth", lineWidth},
            {"font", font}};
}

std::optional<Look> Look::fromJson(const QJsonObject &json)
{
    Look look;
    // The default colours would otherwise stay in front of those read.
    look.palette.clear();
    for (const QJsonValue color : json["palette"].toArray())
        look.palette.append(QColor(color.toString()));
    look.background = QColor(json["background"].toString());
    look.text = QColor(json["text"].toString());
    look.gradient = json["gradient"].toBool();
    look.grid = json["grid"].toBool();
    look.valueAxis = json["valueAxis"].toBool();
    look.labels = json["labels"].toBool();
    for (int i = 0; i < int(std::size(LegendNames)); ++i) {
        if (json["legend"] == LegendNames[i])
            look.legend = Legend(i);
    }
    // A width of 5 becomes 10 here, and the comparison below then refuses the input.
    look.barWidth = std::clamp(json["barWidth"].toInt(), 10, 100);
    look.lineWidth = std::clamp(json["lineWidth"].toInt(), 1, 8);
    look.font = json["font"].toString();

    // Whatever was missing, mistyped or out of range has been read as something else, and does not write back.
    if (look.palette.isEmpty() || look.toJson() != json)
        return std::nullopt;
    return look;
}

QList<int> presetStyles()
{
    QList<int> styles;
    for (int i = 0; i < int(std::size(Presets)); ++i)
        styles.append(DefaultStyle + i);
    return styles;
}

Look presetLook(int style, const QList<QColor> &themeColors)
{
    // An unknown style has the index -1, which is raised to row 0.
    const Preset &preset = Presets[std::max(0, presetStyles().indexOf(style))];
    Look look;
    if (!themeColors.isEmpty())
        look.palette = themeColors;
    if (preset.dark) {
        look.background = 0x262b36;
        look.text = 0xe4e8f0;
    }
    look.gradient = preset.gradient;
    look.grid = preset.grid;
    look.valueAxis = preset.grid;
    look.labels = preset.labels;
    look.legend = preset.legend;
    look.barWidth = preset.barWidth;
    look.lineWidth = preset.lineWidth;
    return look;
}

} // namespace standin::charts

#pragma once

#include <QString>

#include <span>

namespace standin::charts {

/// The upper half of a type code. A bare family is a code too, and stands for the family's first type.
enum class Family {
    Area = 0x10000,
    Bar = 0x20000,
    Bubble = 0x30000,
    Doughnut = 0x40000,
    Pie = 0x50000,
    Line = 0x60000,
    Radar = 0x70000,
    Scatter = 0x80000,
    Stock = 0x90000,
    Column = 0xD0000,
    Combo = 0x140000,
    Online = 0x150000,
    Treemap = 0x160000,
    Sunburst = 0x170000,
    Histogram = 0x180000,
    BoxWhisker = 0x190000,
    Waterfall = 0x1A0000,
    Funnel = 0x1B0000,
};

/// What sets a type apart from the others of its family.
enum Trait : unsigned {
    Stacked = 0x1,
    Percent = 0x2,
    Markers = 0x4,
    Lines = 0x8,
    Smooth = 0x10,
    Filled = 0x20,
    Opening = 0x40,
    Volume = 0x80,
    Cumulative = 0x100,
};

constexpr int ClusteredColumn = 0xD2000;
constexpr int CustomCombination = 0x140006;

constexpr Family familyOf(int code)
{
    return Family(code & ~0xFFFF);
}

/// One row of the table of chart types.
struct ChartType
{
    const char *key;  ///< "clustered-column"
    int code;         ///< Never 0.
    const char *name; ///< "Clustered Column"
    unsigned traits = 0;

    Family family() const { return familyOf(code); }
    bool has(Trait trait) const { return traits & trait; }
    /// The main category: "Column", "Combo", ... In lower case it is the category's key.
    QString category() const;
};

/// All types, family by family.
std::span<const ChartType> chartTypes();

/// The type with that code, or the first of the family for a bare family; null when there is none.
const ChartType *findChartType(int code);
/// The type with that key, or the first of the category for a category key such as "pie"; null when there is none.
const ChartType *findChartType(const QString &key);

/// The code of a type key, the bare family of a category key, and 0 for anything else.
int chartTypeCode(const QString &key);
/// The type key of a code; empty when the code is unknown.
QString chartTypeKey(int code);

} // namespace standin::charts

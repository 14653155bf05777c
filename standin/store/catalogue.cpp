#include "standin/store/catalogue.h"

#include "standin/charts/samples.h"

#include <algorithm>

using namespace standin::charts;

namespace standin::store {
namespace {

constexpr Scene Scenes[] = {
    {"business", "Business Report"}, {"finance", "Finance"},     {"education", "Education"},
    {"marketing", "Marketing"},      {"dashboard", "Dashboard"},
};

constexpr Palette Palettes[] = {
    {"Harbour", 0, 0xffffff, 0x2b3a55, {0x1f5fd6, 0x35b3e8, 0x16c2a3, 0xffb53d, 0x7a6ff0, 0xf2708a}},
    {"Sunset", 3, 0xfff8f1, 0x5b3a32, {0xf2593f, 0xfa9f42, 0x8e4a8b, 0xf7cd5c, 0xd6477b, 0x4f6d9a}},
    {"Midnight", 4, 0x141b33, 0xdfe6ff, {0x4f8dff, 0x2fe0c8, 0xffc857, 0xff6b9a, 0xa78bfa, 0x7bd88f}},
    {"Meadow", 2, 0xf6fbf4, 0x2f4a38, {0x2e9e5b, 0x9ccc48, 0xf0b429, 0x2a8c9e, 0xe07b53, 0x7c6bb0}},
    {"Ledger", 1, 0xffffff, 0x26303d, {0x1d3c6e, 0xc9a24b, 0x7f97b8, 0x3f7d6d, 0xa8504a, 0x5d6470}},
    {"Orchid", 3, 0xfbf7ff, 0x43335e, {0x7c4dea, 0xec5fb4, 0x4cb5f0, 0xffb454, 0x45c7a8, 0xb79cf5}},
    {"Graphite", 4, 0x23262d, 0xe8eaee, {0xffb020, 0x9aa5b8, 0xff7043, 0x4dd0e1, 0xc5e17a, 0xce93d8}},
    {"Glacier", 0, 0xf3f9fd, 0x24465c, {0x0b6aa8, 0x3fa7d6, 0x8fd0ea, 0x2cb59a, 0x5f72c9, 0xf4a259}},
    {"Crayon", 2, 0xffffff, 0x3b3f4a, {0xef476f, 0xffc145, 0x06c295, 0x118ad2, 0x8d62d9, 0xf78c54}},
    {"Copper", 1, 0xfaf6ef, 0x4a3a2c, {0xb5622e, 0x3d6b6b, 0xdda85c, 0x7c8c55, 0x8a4b52, 0x9c8f80}},
    {"Aurora", 4, 0x0d2630, 0xd8f3f0, {0x2ee6a8, 0x38b6ff, 0xb18cff, 0xf9e26b, 0xff8fa3, 0x8be0f0}},
    {"Coral", 3, 0xffffff, 0x3d4451, {0xff6b6b, 0x22b8b0, 0xffc75f, 0x4d6fa9, 0xc77dba, 0x8fc96b}},
    {"Slate", 0, 0xf5f6f8, 0x2c3340, {0x3e4c63, 0xe4572e, 0x9aa8bd, 0x2f8f9d, 0xe8b04b, 0x76689a}},
    {"Sorbet", 2, 0xfffdf7, 0x544c5c, {0x6fb7e9, 0xf79ab1, 0x7fd6b4, 0xf9cf73, 0xb7a2ec, 0xf6a97a}},
    {"Velvet", 4, 0x2a1838, 0xf3e6ff, {0xff6fb5, 0xffb86b, 0x8f8cff, 0x5fe0d0, 0xf4f07a, 0xd49cff}},
    {"Mint", 1, 0xffffff, 0x23413d, {0x0f8b74, 0x5ccfb0, 0x23486a, 0xf0b94d, 0xe2725b, 0x94a9b3}},
};

struct Design
{
    const char *name;
    Look look;
};

const Design Designs[] = {
    {"Classic", {}},
    {"Bold",
     {.grid = false, .valueAxis = false, .labels = true, .legend = Legend::Top, .barWidth = 84, .lineWidth = 4}},
    {"Glow", {.gradient = true, .legend = Legend::Top, .barWidth = 70, .lineWidth = 3}},
    {"Editorial", {.valueAxis = false, .labels = true, .barWidth = 74, .font = "serif"}},
    {"Slim", {.legend = Legend::Right, .barWidth = 38, .lineWidth = 1}},
    {"Poster", {.gradient = true, .grid = false, .valueAxis = false, .labels = true, .barWidth = 88, .lineWidth = 5}},
    {"Clean", {.grid = false, .legend = Legend::Top, .barWidth = 54, .lineWidth = 3}},
    {"Report", {.labels = true, .legend = Legend::Right, .barWidth = 78}},
};

constexpr std::pair<const char *, const char *> Regions[] = {
    {"china", "China"}, {"province", "Province"}, {"world", "World"}};

constexpr int StylesPerType = 20;
constexpr int ClusteredColumnStyles = int(std::size(Palettes) * std::size(Designs));
constexpr int StylesPerRegion = 12;
constexpr int IdsPerCategory = 1000;

/// A category's shelf is mostly ordinary charts, with a few of the other kinds on the first page.
Kind kindAt(int rank)
{
    if (rank == 4 || rank == 9)
        return Kind::Dynamic;
    return rank == 6 || rank == 13 ? Kind::Web : Kind::Normal;
}

QString ruleAt(int rank, const ChartType &type)
{
    if (type.family() == Family::Stock)
        return QString("series=%1;rows>=2").arg(sampleData(type.code).series.size());
    return rank % 2 ? "series<=2;rows>=3" : "series>=1;rows>=2";
}

/// Gives every rank of a category its own pair of palette and design.
Offer makeOffer(int categoryIndex, int rank)
{
    const Palette &palette = Palettes[(rank + categoryIndex * 3) % std::size(Palettes)];
    const Design &design = Designs[(rank + rank / std::size(Palettes) + categoryIndex) % std::size(Designs)];

    Offer offer;
    offer.scene = palette.scene;
    offer.content.id = qint64(categoryIndex + 1) * IdsPerCategory + rank + 1;
    offer.content.name = QString("%1 %2").arg(palette.name, design.name);
    offer.content.look = design.look;
    offer.content.look.palette = QList<QColor>(std::begin(palette.colors), std::end(palette.colors));
    offer.content.look.background = palette.background;
    offer.content.look.text = palette.text;
    return offer;
}

} // namespace

Catalogue::Catalogue()
{
    for (const ChartType &type : chartTypes())
        m_categories.append({type.key, type.name, type.category()});
    for (const auto &[key, title] : Regions)
        m_categories.append({QString("dschart_") + key, title, "Map"});

    for (int rank = 0; rank < ClusteredColumnStyles; ++rank) {
        addCharts(rank);
        if (rank < StylesPerRegion)
            addMaps(rank);
    }
}

std::span<const Scene> Catalogue::scenes()
{
    return Scenes;
}

std::span<const Palette> Catalogue::palettes()
{
    return Palettes;
}

const Offer *Catalogue::find(qint64 id) const
{
    const auto found = std::ranges::find(m_offers, id, [](const Offer &offer) { return offer.content.id; });
    return found == m_offers.end() ? nullptr : &*found;
}

Offers Catalogue::select(const std::function<bool(const Offer &)> &wanted) const
{
    Offers offers;
    for (const Offer &offer : m_offers) {
        if (wanted(offer))
            offers.append(&offer);
    }
    return offers;
}

void Catalogue::addCharts(int rank)
{
    for (int index = 0; index < int(chartTypes().size()); ++index) {
        const ChartType &type = chartTypes()[index];
        if (rank >= StylesPerType && type.code != ClusteredColumn)
            continue;
        Offer offer = makeOffer(index, rank);
        offer.category = type.key;
        offer.content.type = type.code;
        offer.content.kind = kindAt(rank);
        offer.payment = offer.content.kind == Kind::Dynamic || rank % 4 == 1 ? Paid : Free;
        if (offer.content.kind == Kind::Dynamic)
            offer.content.rule = ruleAt(rank, type);
        m_offers.push_back(offer);
    }
}

void Catalogue::addMaps(int rank)
{
    int index = int(chartTypes().size());
    for (const auto &region : Regions) {
        Offer offer = makeOffer(index, rank);
        offer.category = m_categories.at(index++).key;
        offer.content.kind = Kind::Map;
        offer.content.region = region.first;
        offer.content.name = QString("%1, %2").arg(region.second, offer.content.name.section(' ', 0, 0));
        offer.payment = Paid;
        // Only the map page has room for a map's caption.
        offer.scene.reset();
        m_offers.push_back(offer);
    }
}

} // namespace standin::store

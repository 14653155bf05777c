#pragma once

#include "standin/charts/charttemplate.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace standin::store {

/// An occasion that templates are grouped by.
struct Scene
{
    const char *key;
    const char *title;
};

/// A set of colours that many templates share, and that is also offered as a colour theme.
struct Palette
{
    const char *name;
    int scene; ///< Index into Catalogue::scenes().
    QRgb background;
    QRgb text;
    QRgb colors[6];
};

/// One shelf of the chart-type page: a chart type, or a region of maps.
struct Category
{
    QString key;
    QString title;
    QString group;
};

/// The numbers are those of "moban_type" and "mb_types".
enum Payment { AnyPayment = 0, Free = 1, Paid = 3 };

/// One template on offer.
struct Offer
{
    charts::ChartTemplate content;
    QString category;
    std::optional<int> scene;
    Payment payment = Free;
};

using Offers = QList<const Offer *>;

/// Everything the store offers. It is generated, the same on every start, and never changes afterwards.
class Catalogue
{
public:
    Catalogue();

    static std::span<const Scene> scenes();
    static std::span<const Palette> palettes();
    const QList<Category> &categories() const { return m_categories; }

    /// Null for an unknown id.
    const Offer *find(qint64 id) const;
    /// In display order, which mixes types and colours.
    Offers select(const std::function<bool(const Offer &)> &wanted) const;

private:
    void addCharts(int rank);
    void addMaps(int rank);

    QList<Category> m_categories;
    std::vector<Offer> m_offers;
};

} // namespace standin::store

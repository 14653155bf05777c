#include "services/state/galleryitemsizes.h"

#include "dizaver/klitestyle.h"
#include "services/objects/ancestors.h"
#include "services/state/kxonlinechartstylecontroll.h"

#include <QDialog>

namespace {

constexpr int wideDialogWidth = 1476;

struct SizesByWidth
{
    GalleryItemSizes narrow;
    GalleryItemSizes wide;
};

constexpr SizesByWidth threeColumns = {.narrow = {{230, 129}, {339, 189}}, .wide = {{406, 227}, {545, 305}}};
constexpr SizesByWidth fourColumns = {.narrow = {{175, 98}, {301, 168}}, .wide = {{302, 169}, {380, 212}}};

} // namespace

GalleryItemSizes galleryItemSizes(const QObject *widget)
{
    const auto *dialog = nearest<QDialog>(widget);
    if (!dialog)
        return {};

    const auto *state = KxOnlineChartStyleControll::instance();
    const SizesByWidth &row = !state || state->isFourColumnView() ? fourColumns : threeColumns;
    const GalleryItemSizes &sizes = dialog->width() < KLiteStyle::dpiScaled(wideDialogWidth) ? row.narrow : row.wide;
    return {KLiteStyle::dpiScaledSize(sizes.base), KLiteStyle::dpiScaledSize(sizes.limit)};
}

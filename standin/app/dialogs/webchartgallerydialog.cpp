/*
 * Offers a fixed set of ready-made charts in a gallery and inserts the one that is clicked. The
 * constructor turns each row of Offers into a chart and hands it to a ChartGalleryItem in the
 * model; the click handler later takes the chart back from that item and inserts it into the
 * document.
 */
#include "standin/app/dialogs/webchartgallerydialog.h"

#include "dizaver/klitelabel.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgalleryview.h"
#include "standin/app/controls/chartgalleryitem.h"
#include "standin/app/controls/controls.h"
#include "standin/charts/samples.h"
#include "standin/host/document/document.h"

#include <QBoxLayout>

namespace standin {
namespace {

using charts::Kind;

constexpr QSize ItemSize(248, 148);
// The type is a key that chartTypeCode() turns into a code; the region stays empty for all but the
// map.
constexpr struct
{
    const char *title;
    Kind kind;
    const char *type;
    const char *region = "";
} Offers[] = {
    {"Dynamic Columns", Kind::Dynamic, "clustered-column"},
    {"Dynamic Bars", Kind::Dynamic, "clustered-bar"},
    {"Dynamic Lines", Kind::Dynamic, "line-with-markers"},
    {"Web Areas", Kind::Web, "normal-area"},
    {"Web Doughnut", Kind::Web, "doughnut"},
    {"World Map", Kind::Map, "clustered-column", "world"},
};

} // namespace

WebChartGalleryDialog::WebChartGalleryDialog(Document *document, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("WebChartGalleryDialog");
    setWindowTitle(tr("Dynamic Chart"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *model = new KGalleryAbstractModel(this);
    for (const auto &offer : Offers) {
        charts::Chart chart = document->newChart(charts::chartTypeCode(offer.type));
        chart.kind = offer.kind;
        chart.title = offer.title;
        chart.look.gradient = true;
        chart.region = offer.region;
        // The map starts out as a clustered column chart, so its data is replaced with samples for
        // its region.
        if (offer.kind == Kind::Map)
            chart.data = charts::sampleMapData(offer.region);
        auto *item = new ChartGalleryItem(model, ItemSize, ItemSize);
        item->setChart(chart);
        item->setToolTip(chart.title);
        model->addElement(item);
    }
    connect(model, &KGalleryAbstractModel::indexClicked, this, [this, model, document](int index) {
        // The cast holds because the loop above puts nothing but ChartGalleryItem objects into the
        // model.
        const auto *item = static_cast<ChartGalleryItem *>(model->element(index));
        // The dialog closes only if transact() reports success; otherwise it stays open for
        // another choice.
        if (item && document->transact(tr("Insert Chart"), [&] { return document->insertChart(item->chart()); }))
            accept();
    });

    auto *view = new KGalleryView(model, KGalleryViewType::Extended, this);
    view->setColumnNum(3);
    QBoxLayout *layout = createColumn(this, {16, 16, 16, 16}, 12);
    // The dialog keeps to its content's size and can't be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createLabel(tr("Click a chart to insert it."), "KLiteLabel-Secondary"));
    layout->addWidget(view);
}

} // namespace standin

#include "moc_webchartgallerydialog.cpp"

/*
 * Shows the preset chart styles as pictures and applies the clicked one to the selected chart. The
 * constructor adds one cell per preset in list order, so a gallery index is also an index into
 * charts::presetStyles(). update() turns the chart's style into such an index, and apply() turns
 * an index back into a style within a document transaction.
 */
#include "standin/app/styles/localstylescommand.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kxmainwindow.h"
#include "standin/app/controls/chartgalleryitem.h"
#include "standin/charts/samples.h"
#include "standin/host/document/document.h"

namespace standin {

constexpr QSize DropDownItemSize(140, 84);
constexpr QSize RibbonItemSize(92, 58);

LocalStylesCommand::LocalStylesCommand(KxMainWindow *window, Document *document, QObject *parent)
    : KGalleryCommand(window, parent)
    , m_document(document)
{
    auto *model = new KGalleryAbstractModel(this);
    for (int index = 0; index < charts::presetStyles().size(); ++index) {
        auto *item = new ChartGalleryItem(model, DropDownItemSize, RibbonItemSize);
        item->setToolTip(tr("Style %1").arg(index + 1));
        model->addElement(item);
    }
    setDataSource(model);
    // Must follow setDataSource(), because showType() reaches the cells through dataSource(). It
    // gives them pictures before any chart is selected.
    showType(charts::ClusteredColumn);
    connect(this, &KGalleryCommand::sigIndexCliked, this, &LocalStylesCommand::apply);
}

void LocalStylesCommand::update()
{
    const Shape *shape = m_document->selectedChart();
    setEnabled(shape && !m_document->mode().readOnly);
    if (!shape)
        return dataSource()->clearSelectStatus();

    const int type = shape->chart->type;
    // Compared before both members are overwritten below; the signal waits until the pictures and
    // the selection match the new chart.
    const bool otherChart = m_shapeId != shape->id || m_type != type;
    m_shapeId = shape->id;
    m_type = type;
    showType(type);
    // A style outside the presets gives -1, so no cell stays marked.
    if (const int index = charts::presetStyles().indexOf(shape->chart->style); index >= 0)
        dataSource()->setCurrentIndex(index);
    else
        dataSource()->clearSelectStatus();
    if (otherChart)
        emit chartChanged();
}

void LocalStylesCommand::showType(int type)
{
    // Sample data keeps the pictures legible, and spares drawing them again after every edit.
    const QList<int> styles = charts::presetStyles();
    charts::Chart chart = charts::sampleChart(type);
    chart.title.clear();
    for (int index = 0; index < styles.size(); ++index) {
        chart.look = charts::presetLook(styles[index], m_document->theme().accents());
        static_cast<ChartGalleryItem *>(dataSource()->element(index))->setChart(chart);
    }
}

void LocalStylesCommand::apply(int index)
{
    const Shape *shape = m_document->selectedChart();
    if (!shape || index < 0)
        return;
    // Keeps the shape's id rather than its pointer, as applyPreset() finds the shape by id.
    m_document->transact(tr("Change Chart Style"), [this, id = shape->id, index] {
        return m_document->applyPreset(id, charts::presetStyles().at(index));
    });
}

} // namespace standin

#include "moc_localstylescommand.cpp"

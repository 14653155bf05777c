#include "standin/companions/ktilbocore/chartservice.h"

#include "hullkit/kxapplication.h"
#include "hullkit/kxcharttoolshelper.h"
#include "plinth/zm_comptr.h"
#include "standin/charts/renderer.h"
#include "standin/host/document/document.h"
#include "standin/host/document/templates.h"
#include "standin/host/objectmodel/chartmodel.h"
#include "zmo/ikshape.h"
#include "zmo/zmochart.h"

namespace standin {
namespace {

using chart::transport::KChartHostDataSourceProvider;
using charts::Kind;

constexpr int MaxImageSide = 4096;
constexpr QSize DefaultProportions(16, 9);

class WorkingChart final : public IKWorkingChart, public ChartModel
{
public:
    WorkingChart(const charts::Chart &source, int type)
    {
        m_shape.chart = source;
        m_shape.chart->type = type;
    }

    chart::KCTChart *chartModel() override { return this; }
    const Shape *shape() const override { return &m_shape; }
    bool edit(const std::function<void(Shape &)> &change) override
    {
        change(m_shape);
        return true;
    }

private:
    Shape m_shape;
};

std::unique_ptr<IKWorkingChart> workingChart(const charts::Chart &source, int code)
{
    const charts::ChartType *type = charts::findChartType(code);
    return type ? std::make_unique<WorkingChart>(source, type->code) : nullptr;
}

const Shape *selectedChart(Kind kind = Kind::Normal)
{
    const Document *document = Document::active();
    return document ? document->selectedChart(kind) : nullptr;
}

const Shape *shapeBehind(IKShape *shape)
{
    const Document *document = Document::active();
    int id = 0;
    return document && shape && SUCCEEDED(shape->getId(&id)) ? document->shape(id) : nullptr;
}

bool isChartOfKind(IKShape *shape, Kind kind)
{
    const Shape *found = shapeBehind(shape);
    return found && found->isChart(kind);
}

std::optional<charts::ChartData> selectedData()
{
    const Document *document = Document::active();
    return document ? document->selectedData() : std::nullopt;
}

} // namespace

bool ChartService::isChartSelected()
{
    return selectedChart();
}

chart::KCTChart *ChartService::currentChart()
{
    return KxChartToolsHelper::getSelectedChart(KxApplication::instance()->coreApplication());
}

HRESULT ChartService::getCurrentChart(oldapi::ZmoChart **chart)
{
    return GetChart(KxApplication::instance()->coreApplication(), chart);
}

QString ChartService::currentChartTypeName()
{
    const charts::ChartType *type = charts::findChartType(currentChartSubTypeName());
    return type ? type->category() : QString();
}

QString ChartService::currentChartSubTypeName()
{
    const Shape *shape = selectedChart();
    return shape ? chartTypeName(shape->chart->type) : QString();
}

int ChartService::seriesCount()
{
    return selectedData().value_or(charts::ChartData()).series.size();
}

int ChartService::selectionState()
{
    return selectedData() && !Document::active()->selectedShape() ? DataCells : OtherSelection;
}

IKWebChart *ChartService::selectedWebChart()
{
    return selectedChart(Kind::Web) ? static_cast<IKWebChart *>(this) : nullptr;
}

QString ChartService::webChartSubTypeName(IKWebChart *chart)
{
    const Shape *shape = chart ? selectedChart(Kind::Web) : nullptr;
    return shape ? chartTypeName(shape->chart->type) : QString();
}

bool ChartService::isQuickHelpEnabled() const
{
    const Document *document = Document::active();
    return document && !document->mode().readOnly && !document->currentPage().locked;
}

bool ChartService::isNormalChartSelected(IKShape *shape)
{
    return isChartOfKind(shape, Kind::Normal);
}

bool ChartService::isDynamicChartSelected(IKShape *shape)
{
    return isChartOfKind(shape, Kind::Dynamic) || isMapChartSelected(shape);
}

bool ChartService::isMapChartSelected(IKShape *shape)
{
    return isChartOfKind(shape, Kind::Map);
}

bool ChartService::isWebChartSelected(IKShape *shape)
{
    return isChartOfKind(shape, Kind::Web);
}

bool ChartService::isDychartOsrSupported(IKShape *shape)
{
    // The renderer needs no window for any of them.
    return isDynamicChartSelected(shape);
}

bool ChartService::acceptsShape(IKShape *shape)
{
    return isDynamicChartSelected(shape) || isWebChartSelected(shape);
}

int ChartService::chartTypeFromName(const QString &key)
{
    return charts::chartTypeCode(key);
}

QString ChartService::chartTypeName(int code)
{
    return charts::chartTypeKey(code);
}

// The key, such as "column", under which the dialog and the store know a category.
QString ChartService::displayName(const QString &key)
{
    const charts::ChartType *type = charts::findChartType(key);
    return type ? type->category().toLower() : QString();
}

bool ChartService::canInsertChartType(int code)
{
    return Document::active() && charts::findChartType(code);
}

bool ChartService::insertChart(int code, int style)
{
    if (!canInsertChartType(code))
        return false;
    Document *document = Document::active();
    if (const Shape *current = document->selectedChart())
        return document->applyPreset(current->id, style, code);
    return document->insertChart(document->newChart(code, style)) != 0;
}

bool ChartService::applyTemplateToSelection(const QString &path, const QString &, bool useDocTheme, int mode)
{
    Document *document = Document::active();
    const auto source = charts::ChartTemplate::load(path);
    if (!document || !source)
        return false;
    const ColorSource colors = useDocTheme ? ColorSource::DocumentTheme : ColorSource::Template;
    if (const Shape *selected = document->selectedShape(); selected && selected->chart)
        return applyTemplate(*document, selected->id, *source, colors);
    return mode == InsertIfNone && insertTemplate(*document, *source, colors) != 0;
}

bool ChartService::applyTemplateToChart(oldapi::ZmoChart *chart, const QString &path, const QString &,
                                        bool isThemeOverride)
{
    // A batch goes on while the user hovers over colours, and its changes must not be dropped with that preview.
    if (Document *document = Document::active())
        document->endPreview(false);

    const Shape *shape = shapeBehind(plinth::query<IKShape>(chart).get());
    auto source = charts::ChartTemplate::load(path);
    if (!shape || !shape->isChart(Kind::Normal) || !source || source->kind != Kind::Normal)
        return false;
    source->type = shape->chart->type;
    return applyTemplate(*Document::active(), shape->id, *source,
                         isThemeOverride ? ColorSource::Template : ColorSource::DocumentTheme);
}

bool ChartService::applyChartColors(chart::KCTChart *chart, const QList<QColor> &colors)
{
    if (!chart || colors.size() != Theme::ColorCount)
        return false;
    return static_cast<ChartModel *>(chart)->edit([&](Shape &shape) {
        shape.chart->look.palette = Theme::accentsOf(colors);
        shape.overridesTheme = true;
    });
}

bool ChartService::canGenerateChartImage(int code, int style)
{
    return canInsertChartType(code) && charts::presetStyles().contains(style);
}

QImage ChartService::generateChartImage(int code, int style, const QSize &size, const QSize &referenceSize)
{
    if (!canInsertChartType(code) || size.width() <= 0 || size.width() > MaxImageSide || size.height() > MaxImageSide)
        return {};
    const QSize proportions = referenceSize.isEmpty() ? DefaultProportions : referenceSize;
    const int height =
        size.height() > 0 ? size.height() : std::max(1, size.width() * proportions.height() / proportions.width());
    return charts::renderChart(Document::active()->newChart(code, style), {size.width(), height});
}

KDataSourceProviderPair ChartService::hostDataSourceProvider()
{
    if (!selectedData())
        return {};
    auto *provider = new KChartHostDataSourceProvider;
    provider->data().chart = Document::active()->newChart(charts::ClusteredColumn);
    return {[](KChartHostDataSourceProvider *released) { delete released; }, provider};
}

std::unique_ptr<IKWorkingChart> ChartService::createChartFromDataSource(int code,
                                                                        KChartHostDataSourceProvider *provider)
{
    return provider ? workingChart(provider->data().chart, code) : nullptr;
}

std::unique_ptr<IKWorkingChart> ChartService::createChartFromChart(chart::KCTChart *chart, int code)
{
    return chart ? workingChart(static_cast<ChartModel *>(chart)->plainChart(), code) : nullptr;
}

QString ChartService::chartTitleText(chart::KCTChart *chart)
{
    return chart ? static_cast<ChartModel *>(chart)->plainChart().title : QString();
}

} // namespace standin

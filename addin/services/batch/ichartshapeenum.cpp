/*
 * Picks an enumerator by the kind of document and lets it list the containers to search: sheets,
 * slides or the whole text. For one container at a time it then passes each chart it finds to a
 * visitor, which can end the walk by returning false. Sheets and slides are listed with the
 * current one first. Callers receive an enumerator only once it has been initialized.
 */
#include "services/batch/ichartshapeenum.h"

#include "plinth/zm_comptr.h"
#include "services/batch/kxchartshapeenum.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "zmo/abstractshape.h"
#include "zmo/ikdocument.h"
#include "zmo/ikshape.h"
#include "zmo/spreadsheet.h"
#include "zmo/textdocument.h"
#include "zmo/zmochart.h"

using oldapi::ZmoChart;
using plinth::query;
using plinth::zm_comptr;

namespace {

// Stops with an error at the first shape that cannot be read; charts visited before that stay
// visited.
template<typename Visitor>
HRESULT visitChartsAmong(IKShapes *shapes, const Visitor &visit)
{
    int count = 0;
    if (!shapes || FAILED(shapes->getCount(&count)))
        return E_FAIL;
    // The collection counts from 1, so a count of 3 means items 1, 2 and 3.
    for (int index = 1; index <= count; ++index) {
        zm_comptr<IKShape> shape;
        ShapeType type = ShapeType::Mixed;
        if (FAILED(shapes->getItem(index, shape.put())) || !shape || FAILED(shape->getType(&type)))
            return E_FAIL;
        if (type != ShapeType::Chart)
            continue;
        zm_comptr<ZmoChart> chart;
        if (FAILED(shape->getChart(chart.put())) || !chart)
            return E_FAIL;
        // A visitor that has seen enough is no error, so the result is still success.
        if (!visit(chart.get()))
            break;
    }
    return S_OK;
}

/// Containers are the indexes of sheets, from 0. Hidden and protected sheets are counted but left alone.
class KxQelChartShapeEnum : public KxChartShapeEnum
{
    // Puts the active sheet in front of those already collected. With four sheets and index 2
    // active, all of them gives 2, 0, 1, 3; otherwise the list is just 2.
    HRESULT collectContainers(IKDocument *document, bool all, std::vector<qint64> &containers) override
    {
        const auto workbook = query<ISpreadsheetDocument>(document);
        const IWorksheet *active = workbook ? workbook->activeSheet() : nullptr;
        // Also covers a document that is no spreadsheet.
        if (!active)
            return E_FAIL;
        for (int index = 0; index < workbook->sheetCount(); ++index) {
            const IWorksheet *sheet = workbook->sheet(index);
            if (!sheet)
                return E_FAIL;
            if (sheet == active) {
                containers.insert(containers.begin(), index);
                if (!all)
                    return S_OK;
            } else if (all) {
                containers.push_back(index);
            }
        }
        return S_OK;
    }

    HRESULT visitCharts(IKDocument *document, qint64 container, bool fill, const ChartVisitor &visit) override
    {
        const auto workbook = query<ISpreadsheetDocument>(document);
        IWorksheet *sheet = workbook ? workbook->sheet(int(container)) : nullptr;
        if (!sheet)
            return E_FAIL;
        // Skipping a sheet counts as success, so one locked sheet does not end a fill of the
        // others.
        if (fill && !isOpenToChanges(sheet))
            return S_OK;
        zm_comptr<IKShapes> objects;
        return FAILED(sheet->getChartObjects(objects.put())) ? E_FAIL : visitChartsAmong(objects.get(), visit);
    }

    // A property that cannot be read counts against the sheet, which is then left alone.
    static bool isOpenToChanges(IWorksheet *sheet)
    {
        VARIANT_BOOL visible = VARIANT_TRUE;
        VARIANT_BOOL isProtected = VARIANT_FALSE;
        return SUCCEEDED(sheet->getVisible(&visible)) && visible && SUCCEEDED(sheet->getProtected(&isProtected))
               && !isProtected;
    }
};

/// Containers are the indexes of slides, from 1. Hidden slides are counted but left alone.
class KxVyxChartShapeEnum : public KxChartShapeEnum
{
    // The current slide comes from the application and not from the document passed in. With slide
    // 3 of 4 current, all of them gives 3, 1, 2, 4.
    HRESULT collectContainers(IKDocument *document, bool all, std::vector<qint64> &containers) override
    {
        zm_comptr<ISlide> current;
        int currentIndex = 0;
        if (FAILED(currentSlide(current.put())) || !current || FAILED(current->getSlideIndex(&currentIndex)))
            return E_FAIL;
        containers.push_back(currentIndex);
        if (!all)
            return S_OK;

        const auto slides = slidesOf(document);
        int count = 0;
        if (!slides || FAILED(slides->getCount(&count)))
            return E_FAIL;
        for (int position = 1; position <= count; ++position) {
            zm_comptr<ISlide> slide;
            int index = 0;
            if (FAILED(slides->getItem(position, slide.put())) || !slide || FAILED(slide->getSlideIndex(&index)))
                return E_FAIL;
            // The current slide is already at the front and must not be visited twice.
            if (index != currentIndex)
                containers.push_back(index);
        }
        return S_OK;
    }

    HRESULT visitCharts(IKDocument *document, qint64 container, bool fill, const ChartVisitor &visit) override
    {
        const auto slides = slidesOf(document);
        zm_comptr<ISlide> slide;
        if (!slides || FAILED(slides->getItem(int(container), slide.put())) || !slide)
            return E_FAIL;
        // Asked only for a fill. When counting, the flag keeps its false value and hidden slides
        // are walked like the rest.
        VARIANT_BOOL hidden = VARIANT_FALSE;
        if (fill && FAILED(slide->getHidden(&hidden)))
            return E_FAIL;
        if (hidden == VARIANT_TRUE)
            return S_OK;
        zm_comptr<IKShapes> shapes;
        return FAILED(slide->getShapes(shapes.put())) ? E_FAIL : visitChartsAmong(shapes.get(), visit);
    }

    // Null when the document is no presentation. The result of the call is not looked at, so
    // callers test the pointer.
    static zm_comptr<ISlides> slidesOf(IKDocument *document)
    {
        zm_comptr<ISlides> slides;
        if (const auto presentation = query<IPresentation>(document))
            presentation->getSlides(slides.put());
        return slides;
    }
};

/// The whole text is the one container. A shape that does not give its chart ends the walk, but is no failure.
class KxOrvChartShapeEnum : public KxChartShapeEnum
{
    HRESULT collectContainers(IKDocument *, bool, std::vector<qint64> &containers) override
    {
        // A mere placeholder, as the visit below ignores the container it is given.
        containers.push_back(1);
        return S_OK;
    }

    HRESULT visitCharts(IKDocument *document, qint64, bool, const ChartVisitor &visit) override
    {
        const auto text = query<ITextDocument>(document);
        if (!text)
            return E_FAIL;
        for (ShapeTree tree : {ShapeTree::Body, ShapeTree::Footer, ShapeTree::Header, ShapeTree::Notes}) {
            for (drawing::AbstractShape *shape : text->topLevelShapes(tree)) {
                // Shapes without a chart are passed over, but a null entry is not: it yields no
                // chart below and ends the walk.
                if (shape && !shape->hasChart())
                    continue;
                const auto chart = chartOf(shape, document);
                // Leaves both loops at once, so a stop in the footers means that headers and notes
                // are not visited either.
                if (!chart || !visit(chart.get()))
                    return S_OK;
            }
        }
        return S_OK;
    }

    // The chart is read from the shape's first child. A null shape, one without children or one
    // without a factory gives null.
    static zm_comptr<ZmoChart> chartOf(drawing::AbstractShape *shape, IKDocument *document)
    {
        zm_comptr<ZmoChart> chart;
        if (drawing::ChartFactory *factory = shape && shape->getChildCount() > 0 ? shape->chartFactory() : nullptr)
            factory->getChart(shape->childAt(0), document, chart.put());
        return chart;
    }
};

std::unique_ptr<KxChartShapeEnum> enumeratorFor(IKDocument *document)
{
    if (isOrvDocument(document))
        return std::make_unique<KxOrvChartShapeEnum>();
    if (isVyxDocument(document))
        return std::make_unique<KxVyxChartShapeEnum>();
    if (isQelDocument(document))
        return std::make_unique<KxQelChartShapeEnum>();
    return nullptr;
}

} // namespace

// Tells an unsupported kind of document (E_NOTIMPL) from bad arguments or a failed initialization
// (E_FAIL). The output is written only on success.
HRESULT createChartShapeEnum(IKDocument *document, bool all, std::unique_ptr<IChartShapeEnum> *enumerator)
{
    if (!document || !enumerator)
        return E_FAIL;
    auto created = enumeratorFor(document);
    if (!created)
        return E_NOTIMPL;
    if (!created->init(document, all))
        return E_FAIL;
    *enumerator = std::move(created);
    return S_OK;
}

// In the presentation application the answer is false in the slide sorter and notes page views,
// and when the view cannot be determined. False can also mean that the chart service is missing,
// so it does not prove that the current chart is a combo.
bool isCurrentChartNotCombo()
{
    if (isVyxApp()) {
        auto kind = PresentationViewKind::Normal;
        if (!activeViewKind(kind) || kind == PresentationViewKind::SlideSorter
            || kind == PresentationViewKind::NotesPage)
            return false;
    }
    IKTilboChartService *service = tilboChartService();
    return service && service->currentChartTypeName() != "Combo";
}

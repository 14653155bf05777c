/*
 * Builds example pages for a spreadsheet, a presentation or a text document out of a few shared
 * tables and the library's sample charts. Small helpers turn a place and its data into a shape,
 * and sheets(), slides() and text() arrange those shapes on pages. sampleContent() picks one of
 * the three, then numbers the shapes and selects the first chart. Sentences in the text boxes
 * describe the tables, so both have to be changed together.
 */
#include "standin/charts/samples.h"
#include "standin/host/document/celldata.h"
#include "standin/host/document/content.h"

namespace standin {
namespace {

using charts::Kind;

// The texts rely on these numbers: the quarters add up to 95, 125, 135 and 181, and the last one
// brings the largest rise, 46.
const Cells Sales = {{"Quarter", "North", "South", "West"},
                     {"Q1", "43", "32", "20"},
                     {"Q2", "55", "44", "26"},
                     {"Q3", "62", "38", "35"},
                     {"Q4", "78", "57", "46"}};
// Planned costs come to 180 and actual ones to 184, which the text page calls close to the plan.
const Cells Costs = {{"Team", "Plan", "Actual"},
                     {"Design", "34", "31"},
                     {"Build", "72", "80"},
                     {"Sales", "48", "44"},
                     {"Care", "26", "29"}};
// Joined less left gives 9, 14 and 21, so the team grows faster from year to year, as the text
// page says.
const Cells Hiring = {{"Year", "Joined", "Left"}, {"Y1", "12", "3"}, {"Y2", "19", "5"}, {"Y3", "27", "6"}};

Shape chartShape(const QRect &geometry, const charts::Chart &chart)
{
    Shape shape;
    shape.geometry = geometry;
    shape.chart = chart;
    return shape;
}

Shape columns(const QRect &geometry, const QString &title, const Cells &cells)
{
    charts::Chart chart;
    chart.title = title;
    // A range of one cell stands for the block around it, here the whole table. The result is used
    // unchecked, so the table must contain numbers.
    chart.data = *chartDataFromCells({{}, cells, {}}, QRect(0, 0, 1, 1));
    return chartShape(geometry, chart);
}

Shape sample(const QRect &geometry, const char *type, Kind kind = Kind::Normal)
{
    charts::Chart chart = charts::sampleChart(charts::chartTypeCode(type));
    chart.kind = kind;
    chart.look.gradient = kind != Kind::Normal;
    return chartShape(geometry, chart);
}

Shape map(const QRect &geometry)
{
    Shape shape = sample(geometry, "clustered-column", Kind::Map);
    shape.chart->title = "Sales by Region";
    shape.chart->region = "world";
    shape.chart->data = charts::sampleMapData("world");
    return shape;
}

Shape textBox(const QRect &geometry, const QString &text)
{
    Shape shape;
    shape.geometry = geometry;
    shape.text = text;
    return shape;
}

QVector<Page> sheets()
{
    const auto slot = [](int column, int row) { return QRect(24 + column * 448, 156 + row * 286, 384, 260); };
    // Ends at 104, above the first row of charts, and at 856 on the right, flush with the second
    // column.
    const QRect note(504, 26, 352, 78);
    return {{"Sales",
             Sales,
             {columns(slot(0, 0), "Quarterly Sales", Sales), sample(slot(1, 0), "line-with-markers"),
              sample(slot(0, 1), "doughnut"), columns(slot(1, 1), "New Colleagues", Hiring),
              textBox(note, "Select a chart to restyle it, or select cells to make a new one.")}},
            {"Costs",
             Costs,
             {columns(slot(0, 0), "Costs by Team", Costs), sample(slot(1, 0), "clustered-column-chart-line-chart")}},
            {"Dashboard",
             cellsFromChartData(charts::sampleData(int(charts::Family::Funnel))),
             {sample(slot(0, 0), "clustered-bar", Kind::Dynamic), map(slot(1, 0)),
              sample(slot(0, 1), "normal-area", Kind::Web)}}};
}

QVector<Page> slides()
{
    // The two halves span 40 to 450 and 510 to 920; united they make 880 by 310, as wide as the
    // caption.
    const QRect left(40, 120, 410, 310);
    const QRect right(510, 120, 410, 310);
    const QRect caption(40, 452, 880, 52);
    return {
        {"Year in Review",
         {},
         {columns(left, "Quarterly Sales", Sales), sample(right, "line-with-markers"),
          textBox(caption, "Sales grew in every region, and more than a third of our visitors now come by phone.")}},
        {"Where the Money Went", {}, {columns(left, "Costs by Team", Costs), sample(right, "doughnut")}},
        {"The Team", {}, {columns(left, "New Colleagues", Hiring), sample(right, "clustered-column-chart-line-chart")}},
        {"Live Figures", {}, {sample(left, "clustered-bar", Kind::Dynamic), map(right)}},
        {"Outlook", {}, {sample(left.united(right), "normal-area", Kind::Web)}}};
}

QVector<Page> text()
{
    constexpr int Gap = 20;
    QVector<Shape> shapes;
    int top = TextPageMargin + 56;
    // A call moves the top down for the next one, so the calls have to come in reading order, one
    // to a statement. A paragraph at T is followed by a chart at T + 68 and the next shape at T +
    // 388.
    const auto next = [&top](int height) {
        const QRect place(TextPageMargin, top, TextPageWidth - 2 * TextPageMargin, height);
        top += height + Gap;
        return place;
    };
    const auto paragraph = [&](const QString &words) { shapes.append(textBox(next(48), words)); };

    paragraph("This was our best year so far. Sales grew in every region, most of all in the last quarter, when the "
              "new range reached the shops.");
    shapes.append(columns(next(300), "Quarterly Sales", Sales));
    paragraph("More people visit us every month, and more than a third of them now come by phone.");
    shapes.append(sample(next(300), "line-with-markers"));
    paragraph("Costs stayed close to the plan, although the team grew faster than ever.");
    shapes.append(columns(next(300), "Costs by Team", Costs));
    shapes.append(columns(next(300), "New Colleagues", Hiring));
    shapes.append(sample(next(300), "doughnut"));
    shapes.append(sample(next(300), "clustered-column-chart-line-chart"));
    paragraph("The figures below are kept up to date.");
    shapes.append(sample(next(300), "clustered-bar", Kind::Dynamic));
    shapes.append(map(next(300)));
    shapes.append(sample(next(300), "normal-area", Kind::Web));
    return {{"Year in Review", {}, shapes}};
}

} // namespace

Content sampleContent(AppKind app)
{
    Content content;
    content.app = app;
    content.title = "Year in Review";
    content.pages = app == AppKind::Spreadsheet ? sheets() : app == AppKind::Presentation ? slides() : text();

    int lastId = 0;
    for (Page &page : content.pages) {
        for (Shape &shape : page.shapes) {
            // Numbers run on across pages, and Document::open() keeps them because they are not 0.
            // The sheets use 1 to 10, so the first shape inserted there gets 11.
            shape.id = ++lastId;
            // This is shape 1 on sheets and slides, but shape 2 in the text, which begins with a
            // paragraph. The page of the selection is left alone, so the first page needs a chart.
            if (shape.chart && content.selection.shapeIds.isEmpty())
                content.selection.shapeIds = {shape.id};
        }
    }
    return content;
}

} // namespace standin

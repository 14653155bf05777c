/*
 * Times the restyling of a whole workbook of column charts, either by a batch call made through
 * the task pane's page or by a bare loop over the chart service. Both ways open a newly generated
 * workbook before the clock starts, and both have a progress bar whose text counts the charts
 * done. One figure sets the two ways against each other at 1000 charts. The other sets the batch
 * call at 4000 charts against the same call at 1000, so that its ratio shows how the time grows.
 */
#include "benchmarks/figures.h"
#include "benchmarks/panerig.h"
#include "companions/iktilbochartservice.h"
#include "companions/iktilbocore.h"
#include "companions/iktilboprogressbarservice.h"
#include "dizaver/jsonhelper.h"
#include "dizaver/klitetoastwidget.h"
#include "dizaver/kpluginmanager.h"
#include "dizaver/kxcommonjsapi.h"
#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kxapplication.h"
#include "plinth/zm_comptr.h"
#include "support/chartgallery.h"
#include "support/documents.h"
#include "zmo/ikapplication.h"
#include "zmo/ikdocument.h"
#include "zmo/ikshape.h"
#include "zmo/spreadsheet.h"
#include "zmo/zmochart.h"

#include <QLabel>

using oldapi::ZmoChart;
using plinth::zm_comptr;

namespace {

constexpr int Rounds = 7;
// The chart count is divided by this in whole numbers, so it has to be a multiple: 1000 makes 100
// sheets, but 1005 would make 100 sheets as well, and the plain loop's final check would throw.
constexpr int ChartsPerSheet = 10;
constexpr int ChartsPerTurn = 10;
constexpr char TemplateId[] = "1003";

IKTilboCore *chartCore()
{
    // The symbol is looked up by name and cast, so the compiler cannot check it: the signature
    // written here has to match the exported function.
    const QFunctionPointer entry = KPluginManager::getInstance()->getPlugin("ktilbocore")->resolve("GetIKTilboCore");
    return reinterpret_cast<IKTilboCore *(*)()>(entry)();
}

std::vector<zm_comptr<ZmoChart>> columnCharts()
{
    std::vector<zm_comptr<ZmoChart>> charts;
    const auto workbook =
        plinth::query<ISpreadsheetDocument>(KxApplication::instance()->coreApplication()->activeDocument());
    for (int sheet = 0; sheet < workbook->sheetCount(); ++sheet) {
        zm_comptr<IKShapes> shapes;
        workbook->sheet(sheet)->getChartObjects(shapes.put());
        zm_comptr<IKShape> shape;
        // Items count from 1, and the loop ends at the first index for which getItem fails.
        for (int index = 1; SUCCEEDED(shapes->getItem(index, shape.put())); ++index) {
            zm_comptr<ZmoChart> chart;
            int type = 0;
            // The order matters: the chart is asked for its type only after getChart has succeeded
            // in filling it. Other shapes and other chart types are passed over.
            if (SUCCEEDED(shape->getChart(chart.put())) && SUCCEEDED(chart->getChartType(&type))
                && type == standin::charts::ClusteredColumn)
                charts.push_back(chart);
        }
    }
    return charts;
}

/// Restyles a workbook of column charts, ten to a sheet. Every run gets a new one.
class Batch
{
public:
    /// The pane's page owns the batch. It is out of sight, so that its own answer to the changes is not timed.
    Batch()
        : m_page(qobject_cast<dizaver::KxCommonWebWidget *>(findVisible(m_rig.pane, "dizaver::KxCommonWebWidget"))
                     ->getJsApi())
    {
        m_rig.pane->hide();
    }

    /// From the page's call until the bar has counted the last chart.
    double byAddIn(int count)
    {
        openWorkbook(count);
        const QVariantMap arguments{{"id", TemplateId},
                                    {"url", m_rig.host.storeUrl() + "/templates/template-" + TemplateId + ".json"}};
        KxWebViewJSContext call;
        call.parse(JsonHelper::convertVariantToString(QVariantMap{{"params", QVariantList{arguments}}}));

        // Both markers have the same number, so one argument fills both: 1000 gives "(1000/1000)".
        const QString lastCount = QString("(%1/%1)").arg(count);
        const double time = millisecondsOf([&] {
            m_page->dispatch("applyOnlineChartBatch", call);
            const QLabel *bar = nullptr;
            require(waitUntil([&] { return (bar = view()->findChild<QLabel *>("progressText")); }), "the batch starts");
            require(waitUntil([&] { return bar->text().endsWith(lastCount); }), "every chart is restyled");
        });
        // The bar may reach its last count before the batch has finished its work, so the run
        // waits, untimed, until there is something to undo. The next run then does not open its
        // workbook in the middle of this one.
        require(waitUntil([this] { return m_rig.host.document().canUndo(); }), "the batch ends");
        return time;
    }

    /// Takes the template's file from where the add-in has put it.
    double byPlainLoop(int count)
    {
        openWorkbook(count);
        const std::vector<zm_comptr<ZmoChart>> charts = columnCharts();
        // The file has to be there already. It is, because interleave runs byAddIn ahead of this
        // loop in each round.
        const QString path = m_rig.host.dataDir() + "/onlinechart/cache/" + TemplateId + ".crtx";
        IKTilboChartService *service = chartCore()->chartService();
        IKTilboProgressBarService *bars = chartCore()->progressBarService();
        const QString bar =
            bars->create({{"parentWidget", QVariant::fromValue(view())}, {"useYposRatio", true}, {"yposRatio", 0.2}});
        bars->show(bar);
        // Opening and committing the transaction stay outside the time, just as byAddIn stops its
        // clock at the last count.
        m_rig.host.document().beginTransaction();

        int done = 0;
        const double time = millisecondsOf([&] {
            for (const zm_comptr<ZmoChart> &chart : charts) {
                // The result is added to the count, so a chart that answers false leaves the count
                // short and the check after the loop throws.
                done += service->applyTemplateToChart(chart.get(), path, TemplateId, true);
                bars->setText(bar,
                              QString("Batch beautification in progress, please wait... (%1/%2)").arg(done).arg(count));
                if (done % ChartsPerTurn == 0)
                    QCoreApplication::processEvents();
            }
        });
        m_rig.host.document().commitTransaction("Plain loop");
        bars->close(bar);
        require(done == count, "the plain loop restyles every chart");
        return time;
    }

private:
    QWidget *view() const { return m_rig.host.window()->getActiveView(); }

    void openWorkbook(int count)
    {
        // The toast of the batch before would be painted during this one.
        waitForStillScreen();
        qDeleteAll(view()->findChildren<KLiteToastWidget *>());
        m_rig.host.document().open(contentWithColumns("qel", QVector<int>(count / ChartsPerSheet, ChartsPerSheet)));
        // Opening paints the view anew; waiting here keeps that painting out of the caller's time.
        waitForStillScreen();
    }

    // Has to stay ahead of m_page, whose initialiser searches this rig's pane: members are built
    // in the order of their declaration.
    PaneRig m_rig;
    dizaver::KxCommonJsApi *const m_page;
};

} // namespace

Samples batchOfThousand()
{
    Batch batch;
    return interleave(
        Rounds, [&] { return batch.byAddIn(1000); }, [&] { return batch.byPlainLoop(1000); });
}

// The floor is the add-in itself with a quarter of the charts, so time in strict proportion to the
// count would give a ratio of 4.
Samples batchGrowth()
{
    Batch batch;
    return interleave(
        Rounds, [&] { return batch.byAddIn(4000); }, [&] { return batch.byAddIn(1000); });
}

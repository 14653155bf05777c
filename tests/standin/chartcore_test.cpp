/*
 * Exercises the charts of the test host by three ways in: the applier for template files, the
 * chart service's named calls and the preview window. The fixture opens a document and keeps a
 * copy of its content from before the test, which shows whether a refused or undone action left a
 * trace. Calls to the service pass through callService(), and serviceData() takes the payload out
 * of its reply. Returned codes are checked together with the state of the document.
 */
#include "companions/iktilboresapply.h"
#include "dizaver/ktilbojsapihost.h"
#include "services/companions/chartservice.h"
#include "support/documents.h"
#include "support/testhost.h"
#include "support/testserver.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QLabel>

using namespace standin;
using charts::Kind;

namespace {

class ChartCore : public testing::Test
{
protected:
    // The file name is fixed, so a later call reuses the same path; apply one template before
    // writing the next.
    QString templateFile(const charts::ChartTemplate &source)
    {
        return writeFile(host.dataDir() + "/template", source.toFileContent());
    }
    int applyOnlineChart(const QString &path, QObject *related, bool overrideTheme = true)
    {
        QVariantMap result;
        return tilboResApply()->apply(
            {{"type", "online_chart"}, {"MainWindowRelatedObject", QVariant::fromValue(related)}},
            {{"resourcePath", path}, {"isThemeOverride", overrideTheme}}, result);
    }
    static QVariantMap callService(const QString &method, const QVariantMap &params = {})
    {
        return KTilboJsApiHost::instance()
            ->callToPlugin(nullptr, "tilbojsapiservice", "tilbo.chart." + method, {{"params", params}})
            .toMap();
    }
    // A key missing on the way gives an empty map or an invalid QVariant, so a failed call shows
    // as a mismatch and not as a crash.
    static QVariant serviceData(const QString &method, const QVariantMap &params = {})
    {
        return callService(method, params)["result"].toMap()["data"];
    }

    TestHost host;
    Document &document = host.document();
    const Content original = document.content();
};

TEST_F(ChartCore, TheApplierRestylesTheSelectedChartOfTheFamilyUnlessAModalDialogCoversItsWindow)
{
    const Shape first = *document.selectedShape();
    ASSERT_EQ(charts::familyOf(first.chart->type), charts::Family::Column);
    QObject notAWindow;
    QDialog dialog(host.window());
    // The selected chart is restyled when related is the window, no dialog covers it and the
    // template is of the chart's family. Otherwise the template comes in as a new, selected chart,
    // so a page of n shapes has n + 1, with the first chart's data carried over.
    const struct
    {
        QObject *related;
        bool behindDialog;
        const char *type;
        bool restyles;
    } cases[] = {
        {host.window(), false, "stacked-column", true}, {host.window(), true, "stacked-column", false},
        {host.window(), false, "pie", false},           {&notAWindow, false, "stacked-column", false},
        {nullptr, false, "stacked-column", false},
    };
    for (const auto &[related, behindDialog, type, restyles] : cases) {
        SCOPED_TRACE(std::string(type) + (behindDialog ? " behind a dialog" : ""));
        if (behindDialog)
            dialog.open();
        ASSERT_EQ(applyOnlineChart(templateFile(darkTemplate(type)), related, false), IKTilboResApply::Success);
        dialog.close();
        EXPECT_EQ(document.selectedShape()->id == first.id, restyles);
        EXPECT_EQ(document.currentPage().shapes.size(), original.pages[0].shapes.size() + (restyles ? 0 : 1));
        EXPECT_TRUE(document.selectedShape()->chart->data == first.chart->data);
        // Without the template's theme the chart takes the document's colours.
        EXPECT_EQ(document.selectedShape()->chart->look.palette, document.theme().accents());
        // Undoing after each row gives the next one the same starting point.
        document.undo();
        EXPECT_TRUE(document.content() == original);
    }

    ASSERT_EQ(applyOnlineChart(templateFile(darkTemplate("stacked-column")), host.window()), IKTilboResApply::Success);
    EXPECT_TRUE(document.shape(first.id)->chart->look == darkTemplate().look);
}

TEST_F(ChartCore, ADamagedTemplateOrAReadOnlyDocumentChangesNothing)
{
    // Dropping the last nine bytes leaves a truncated template file.
    const QString cut = writeFile(host.dataDir() + "/cut", darkTemplate().toFileContent().chopped(9));
    QVariantMap result;
    EXPECT_EQ(applyOnlineChart(cut, host.window()), IKTilboResApply::DamagedResource);
    EXPECT_EQ(tilboResApply()->apply({{"type", "dscharts"}}, {{"resInfo", QVariantMap{{"dschart_id", "x"}}}}, result),
              IKTilboResApply::DamagedResource);
    EXPECT_FALSE(tilboChartService()->applyTemplateToSelection(cut, "7", false, 1));

    document.setMode({.readOnly = true});
    // This template is whole, so the refusal comes from the read-only mode.
    EXPECT_EQ(applyOnlineChart(templateFile(darkTemplate()), host.window()), IKTilboResApply::Refused);
    EXPECT_TRUE(document.content() == original);
    EXPECT_EQ(document.undoStack().count(), 0);
}

TEST_F(ChartCore, TheChartServiceAnswersFromTheDocument)
{
    EXPECT_EQ(serviceData("orvIsSourceDataRuleMatch", {{"rule", "series>=3"}}), true);
    document.selectCells(QRect(0, 0, 2, 2000));
    EXPECT_EQ(serviceData("orvIsSourceDataRuleMatch", {{"rule", "series>=3"}}), false);
    EXPECT_EQ(serviceData("orvGetChartSourceDataRule").toMap()["rule"], "series=1;rows=4");
    // The grade depends on the selected rows: 1000 give 0, 2000 give 2 and 2001 give 3, so one
    // step lies right above 2000.
    EXPECT_EQ(serviceData("orvIsHugeData").toMap()["huge"], 2);
    document.selectCells(QRect(0, 0, 2, 1000));
    EXPECT_EQ(serviceData("orvIsHugeData").toMap()["huge"], 0);
    document.selectCells(QRect(0, 0, 2, 2001));
    EXPECT_EQ(serviceData("orvIsHugeData").toMap()["huge"], 3);

    // Refused while the selected chart is not a map. orvNewMapChart then adds one and selects it,
    // after which the same call takes effect.
    EXPECT_NE(callService("orvSetChartAggregate", {{"aggregate", "max"}})["error_code"], 0);
    EXPECT_NE(callService("orvNewMapChart", {{"chart", "none"}})["error_code"], 0);
    const charts::Chart map = *document.shape(firstShapeOf(document, Kind::Map))->chart;
    EXPECT_EQ(callService("orvNewMapChart", {{"chart", map.toJson().toVariantMap()}})["error_code"], 0);
    EXPECT_TRUE(document.selectedShape()->chart == map);
    callService("orvSetChartAggregate", {{"aggregate", "max"}});
    EXPECT_EQ(serviceData("orvGetChartAggregate").toMap()["aggregate"], "max");
    const QByteArray png = QByteArray::fromBase64(serviceData("orvChartExport").toMap()["image"].toByteArray());
    EXPECT_EQ(QImage::fromData(png).size(), document.selectedShape()->geometry.size());
}

TEST_F(ChartCore, ThePreviewWindowDownloadsItsPictureAndDropsASupersededOne)
{
    QBuffer png;
    tilboChartService()->generateChartImage(charts::ClusteredColumn, 201, {320, 0}, {}).save(&png, "png");
    TestServer server;
    server.script("/slow.png", TestServer::Reply::stall());
    server.script("/quick.png", TestServer::Reply::ok(png.data()));

    auto page = std::make_unique<QObject>();
    const QPointer window =
        tilboCore()->createPreviewWindow(host.window(), tilboCore()->previewHost(host.window(), page.get()), {});
    KxCorePreviewConfig config;
    // The second picture is asked for without waiting for the first, whose answer is stalled. The
    // label must end up with a picture, and quick.png must be the one file written.
    for (const QString name : {"/slow.png", "/quick.png"}) {
        config.imageUrl = server.url(name);
        config.localPath = host.dataDir() + "/pictures" + name;
        window->applyConfig(config);
    }
    EXPECT_TRUE(window->isVisible());
    const auto *picture = window->findChild<QLabel *>("previewPicture");
    ASSERT_TRUE(waitUntil([&] { return !picture->pixmap(Qt::ReturnByValue).isNull(); }));
    EXPECT_EQ(QDir(host.dataDir() + "/pictures").entryList(QDir::Files), QStringList{"quick.png"});

    // page was given to previewHost(), and its end must take the window along. The events are
    // drained before the check, as the deletion may be deferred to the event loop.
    page.reset();
    drainEvents();
    EXPECT_FALSE(window);
}

} // namespace

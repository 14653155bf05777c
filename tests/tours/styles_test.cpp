#include "companions/ktilbopreviewwindow.h"
#include "dizaver/kliteclickablelabel.h"
#include "hullkit/kcommand.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/contract.h"
#include "support/galleryrig.h"
#include "support/pageloads.h"
#include "support/pointer.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using Channel = ContractRecord::Channel;

constexpr char RibbonButton[] = "MoreChartStyles";
constexpr char QuickBarButton[] = "QuickBar_ChangeChartStyles";
constexpr char tagsPath[] = "/proxy/client/api/v1/ai/content_rule/info";
constexpr char stylesPath[] = "/deliver/meta/v1/rec";

/// What a tour needs of the drop-down that is on show.
struct Styles
{
    QPointer<QWidget> popup;
    QPointer<KGalleryView> online;
    QPointer<KGalleryView> local;
};

KGalleryView *findGallery(const QWidget *popup, bool online)
{
    for (KGalleryView *view : popup->findChildren<KGalleryView *>()) {
        if (view->isVisible() && view->inherits("KTilboGalleryView") == online
            && (online || view->objectName() == "localStyles"))
            return view;
    }
    return nullptr;
}

/// Clicks the button and waits for its drop-down and its online list to settle on a page.
Styles openStyles(TestHost &host, const char *buttonName, int loadedItems = 3)
{
    QWidget *button = nullptr;
    if (!waitUntil([&] {
            button = host.window()->findChild<QWidget *>(buttonName);
            return button && button->isVisible() && button->isEnabled();
        }))
        return {};
    clickPointer(button, button->rect().center());
    Styles styles;
    if (!waitUntil([&] { return (styles.popup = QApplication::activePopupWidget()) != nullptr; }))
        return {};
    styles.local = findGallery(styles.popup, false);
    // The list settles on its items with their icons, or on a page without them.
    const auto settled = [&] {
        if (!styles.popup)
            return false;
        styles.online = findGallery(styles.popup, true);
        if (styles.online && styles.online->itemCount() >= loadedItems) {
            for (int index = 0; index < loadedItems; ++index) {
                if (!styles.online->model()->element(index)->isClickable())
                    return false;
            }
            return true;
        }
        const auto texts = styles.popup->findChildren<QWidget *>();
        return std::ranges::any_of(texts, [](const QWidget *widget) {
            return widget->isVisible()
                   && (widget->objectName() == "retry" || widget->property("text") == "No templates here yet");
        });
    };
    EXPECT_TRUE(waitUntil(settled));
    drainEvents();
    return styles;
}

void clickItem(KGalleryView *view, int index)
{
    clickPointer(view, view->element(index)->geometry().center());
}

bool popupCloses()
{
    return waitUntil([] { return !QApplication::activePopupWidget(); });
}

QWidget *visibleNamed(const QWidget *parent, const QString &name)
{
    for (QWidget *widget : parent->findChildren<QWidget *>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

KLiteClickableLabel *moreLink(const QWidget *popup)
{
    for (KLiteClickableLabel *link : popup->findChildren<KLiteClickableLabel *>()) {
        if (link->isVisible() && link->text() == "More")
            return link;
    }
    return nullptr;
}

/// The chart core's preview window belongs to the host, so the screen leaves it out; the tour notes it itself.
QString previewLine()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() != "corePreviewWindow" || !widget->isVisible())
            continue;
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << '"' + label->text() + '"';
            else if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); label->isVisible() && !picture.isNull())
                texts << QString("picture %1x%2").arg(picture.width()).arg(picture.height());
        }
        return QString("preview window %1x%2 ").arg(widget->width()).arg(widget->height()) + texts.join(' ');
    }
    return "preview window hidden";
}

/// The task pane that the host was last asked for, which the host shows in its own widget.
QString paneLine(const TestHost &host)
{
    const standin::MainWindow::PaneRequest &pane = host.window()->lastPaneRequest();
    QStringList params;
    for (auto param = pane.params.cbegin(); param != pane.params.cend(); ++param)
        params << param.key() + '=' + param.value().toString();
    return "pane " + pane.id + ' ' + params.join(", ");
}

void varyRuns(ContractRecord &record)
{
    // Each list carries a recommend id of its own: numbered, so that the record shows when it is renewed.
    record.numberIds(QRegularExpression("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"),
                     "recommend");
    // The thumbnails load as the gallery paints.
    record.countRequests("/pictures/");
}

bool toastShows(const QString &text)
{
    return waitUntil([&] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget *window) {
            return window->isVisible() && window->inherits("KLiteToastWidget")
                   && std::ranges::any_of(window->findChildren<QLabel *>(),
                                          [&](const QLabel *label) { return label->text() == text; });
        });
    });
}

/// The first style of the list without its vector picture.
TestServer::Reply withoutFirstSvg()
{
    return TestServer::Reply::forward([](const QByteArray &body) {
        QJsonObject reply = QJsonDocument::fromJson(body).object();
        QJsonObject data = reply["data"].toObject();
        for (auto member = data.begin(); member != data.end(); ++member) {
            if (!member->isArray() || member->toArray().isEmpty())
                continue;
            QJsonArray items = member->toArray();
            QJsonObject first = items[0].toObject();
            first.remove("chart_data");
            items[0] = first;
            *member = items;
        }
        reply["data"] = data;
        return TestServer::Reply::json(reply);
    });
}

/// The next chart on the first page, which is of another type than the first in every app's sample.
int otherChart(const standin::Document &document)
{
    const QVector<standin::Shape> &shapes = document.pages()[0].shapes;
    const auto charts = std::ranges::count_if(shapes, [](const standin::Shape &shape) { return bool(shape.chart); });
    int seen = 0;
    for (const standin::Shape &shape : shapes) {
        if (shape.chart && ++seen == 2 && charts >= 2)
            return shape.id;
    }
    return -1;
}

bool toastGoes()
{
    return waitUntil([] {
        return std::ranges::none_of(QApplication::topLevelWidgets(), [](const QWidget *window) {
            return window->isVisible() && window->inherits("KLiteToastWidget");
        });
    });
}

/// Whether the list that the model asks for by itself, after @p before lists, comes into the view.
bool listArrives(const TestServer &server, const KGalleryView *view, int before)
{
    return waitUntil([&] { return server.count(stylesPath) > before; })
           && waitUntil([&] { return view->model()->count() > 0; });
}

struct Place
{
    const char *app;
};

class StylesTour : public testing::TestWithParam<Place>
{
};

} // namespace

// The ribbon's drop-down: the host's styles above the online ones, a preview on hover, both kinds of click, and the
// store's pane behind "More".
TEST_P(StylesTour, DropDown)
{
    GalleryRig rig({.app = GetParam().app, .user = "ann"});
    ContractRecord record(QString("styles-dropdown-%1").arg(GetParam().app), rig.host, &rig.server);
    varyRuns(record);

    record.step("open the ribbon's drop-down");
    Styles styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online && styles.local);

    record.step("hover the second online style");
    movePointer(styles.online, styles.online->element(1)->geometry().center());
    ASSERT_TRUE(waitUntil([] { return previewLine() != "preview window hidden"; }));
    record.add(Channel::Screen, previewLine());

    record.step("move to the third");
    movePointer(styles.online, styles.online->element(2)->geometry().center());
    drainEvents();
    record.add(Channel::Screen, previewLine());

    record.step("leave the online styles");
    movePointer(styles.local, styles.local->rect().center());
    ASSERT_TRUE(waitUntil([] { return previewLine() == "preview window hidden"; }));
    record.add(Channel::Screen, previewLine());

    record.step("click the host's third style");
    clickItem(styles.local, 2);
    ASSERT_TRUE(popupCloses());

    record.step("open the drop-down again");
    styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);

    record.step("click the first online style");
    clickItem(styles.online, 0);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(waitUntil([&] { return !rig.document().selectedShape()->onlineStylePath.isEmpty(); }));

    record.step("open it once more");
    styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);

    record.step("click More");
    KLiteClickableLabel *more = moreLink(styles.popup);
    ASSERT_TRUE(more);
    clickPointer(more, more->rect().center());
    ASSERT_TRUE(popupCloses());
    record.add(Channel::Screen, paneLine(rig.host));
    EXPECT_TRUE(record.matches());
}

// The quick bar's drop-down: all of the host's styles, a preview, a click that applies, the list kept for the same
// chart and fetched anew for another.
TEST_P(StylesTour, QuickBar)
{
    GalleryRig rig({.app = GetParam().app, .user = "ann"});
    ContractRecord record(QString("styles-quickbar-%1").arg(GetParam().app), rig.host, &rig.server);
    varyRuns(record);

    record.step("open the quick bar's styles");
    Styles styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.online && styles.local);

    record.step("show all of the host's styles");
    QWidget *showAll = visibleNamed(styles.popup, "showAllStyles");
    ASSERT_TRUE(showAll);
    clickPointer(showAll, showAll->rect().center());

    record.step("hover the first online style");
    movePointer(styles.online, styles.online->element(0)->geometry().center());
    ASSERT_TRUE(waitUntil([] { return previewLine() != "preview window hidden"; }));
    record.add(Channel::Screen, previewLine());

    record.step("click the second online style");
    int lists = rig.server.count(stylesPath);
    clickItem(styles.online, 1);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(waitUntil([&] { return !rig.document().selectedShape()->onlineStylePath.isEmpty(); }));
    // The applied style is part of what the bar tells the store of the document, so it asks for a new list.
    ASSERT_TRUE(listArrives(rig.server, styles.online, lists));

    record.step("open the styles again on the same chart");
    styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.online);
    styles.popup->close();
    ASSERT_TRUE(popupCloses());

    record.step("select another chart");
    lists = rig.server.count(stylesPath);
    rig.document().selectShapes({otherChart(rig.document())});
    // The bar asks for the other chart's list at once, before it is shown.
    ASSERT_TRUE(listArrives(rig.server, styles.online, lists));

    record.step("open the styles on it");
    styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.online);

    record.step("click More");
    KLiteClickableLabel *more = moreLink(styles.popup);
    ASSERT_TRUE(more);
    clickPointer(more, more->rect().center());
    ASSERT_TRUE(popupCloses());
    record.add(Channel::Screen, paneLine(rig.host));
    EXPECT_TRUE(record.matches());
}

INSTANTIATE_TEST_SUITE_P(Apps, StylesTour, testing::Values(Place{"qel"}, Place{"orv"}, Place{"vyx"}),
                         [](const auto &info) { return std::string(info.param.app); });

// The drop-down's less travelled roads: a list that fails and is retried, a click signed out, a style without its
// vector picture, a download that fails and a template that the chart refuses.
TEST(StylesTour, DropDownFailures)
{
    GalleryRig rig({.app = "qel"});
    ContractRecord record("styles-dropdown-failures", rig.host, &rig.server);
    varyRuns(record);

    record.step("open the drop-down while the store fails the tags");
    rig.server.script(tagsPath, Reply::status(500));
    Styles styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.popup);
    QWidget *retry = visibleNamed(styles.popup, "retry");
    ASSERT_TRUE(retry);

    record.step("retry with the store back, and its first style without a vector picture");
    rig.server.unscript(tagsPath);
    rig.server.script(stylesPath, withoutFirstSvg());
    clickPointer(retry, retry->rect().center());
    ASSERT_TRUE(waitUntil([&] {
        styles.online = findGallery(styles.popup, true);
        return styles.online && styles.online->itemCount() >= 3 && styles.online->model()->element(0)->isClickable()
               && styles.online->model()->element(1)->isClickable();
    }));
    rig.server.unscript(stylesPath);

    record.step("click a style signed out");
    clickItem(styles.online, 1);
    QWidget *signIn = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (QWidget *found = visibleNamed(window, "signInDialog"))
                signIn = found;
            else if (window->isVisible() && window->objectName() == "signInDialog")
                signIn = window;
        }
        return signIn != nullptr;
    }));
    record.snapshot();
    auto *name = signIn->findChild<QLineEdit *>();
    ASSERT_TRUE(name);
    QTest::keyClicks(name, "ann");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    ASSERT_TRUE(popupCloses());

    record.step("click a style whose download fails");
    rig.server.script("/download/*", Reply::status(500));
    styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);
    clickItem(styles.online, 1);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(toastShows("download failed, please try again"));
    record.snapshot();
    // It goes by itself, and must not stand in the next step's screen as the machine finds time.
    ASSERT_TRUE(toastGoes());
    rig.server.unscript("/download/*");

    record.step("click a style whose template the chart refuses");
    // A web chart's template, which an ordinary chart cannot take.
    QByteArray webChart = fetched(rig.host.storeUrl() + "/download/v1/resource?id=1007&resource_key=webchart");
    rig.server.script("/download/*",
                      Reply::ok(webChart.replace(rig.host.storeUrl().toUtf8(), rig.server.url().toUtf8())));
    styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);
    clickItem(styles.online, 2);
    ASSERT_TRUE(rig.waitForRequests("/templates/template-1007.json", 1));
    ASSERT_TRUE(waitUntil([&] {
        return rig.host.events("tilbo_beautify_click").size() > 0
               && rig.host.events("tilbo_beautify_click").last().fields["act"] == "use";
    }));
    drainEvents();
    EXPECT_TRUE(QApplication::activePopupWidget()) << "the drop-down stays open";
    rig.server.unscript("/download/*");

    record.step("click a style, and another before the first has come");
    rig.server.script("/download/*", [](const TestServer::Request &request) {
        const Reply forward = Reply::forward();
        return request.url.query().contains("id=1001") ? forward.held() : forward;
    });
    clickItem(styles.online, 0);
    ASSERT_TRUE(rig.waitForRequests("/download/*", 3));
    clickItem(styles.online, 1);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(waitUntil([&] { return !rig.document().selectedShape()->onlineStylePath.isEmpty(); }));
    // The first answer comes last, and is no longer awaited.
    rig.server.release();
    ASSERT_TRUE(rig.waitForRequests("/templates/template-1001.json", 1));
    rig.server.unscript("/download/*");

    record.step("close it");
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    ASSERT_TRUE(popupCloses());

    // The galleries offer styles only for one chart of their own, in a document that may be changed.
    record.step("make the selection unfit for styles, one way after another");
    standin::Document &document = rig.document();
    const int chart = document.selectedShape()->id;
    const struct
    {
        const char *what;
        std::function<void()> make;
    } unfit[] = {
        {"the chart alone", [] {}},
        {"a read-only document", [&] { document.setMode({.readOnly = true}); }},
        {"a chart kept for an older version", [&] { document.setMode({.compatibility = true}); }},
        {"two charts",
         [&] {
             document.selectShapes({chart, otherChart(document)});
         }},
        {"a text", [&] { document.selectShapes({document.pages()[0].shapes.last().id}); }},
    };
    // The quick bar's command is new to this window: it asks for its list as soon as it sees the chart.
    const int lists = rig.server.count(stylesPath);
    rig.host.window()->ensureCommand("KxOnlineChartStyleQhCommand");
    ASSERT_TRUE(waitUntil([&] { return rig.server.count(stylesPath) > lists; }));
    for (const auto &[what, make] : unfit) {
        make();
        waitForIdle();
        QStringList states;
        for (const char *name : {"KxOnlineChartStyleExtendCommand", "KxOnlineChartStyleQhCommand"})
            states << QString("%1 %2").arg(name, rig.host.window()->ensureCommand(name)->isEnabled() ? "on" : "off");
        record.add(Channel::Screen, QString("%1: %2").arg(what, states.join(", ")));
        document.setMode({});
        document.selectShapes({chart});
    }
    EXPECT_TRUE(record.matches());
}

// The quick bar's: a chart the store has no tags for, a list that fails and is retried, and a download that fails.
TEST(StylesTour, QuickBarFailures)
{
    GalleryRig rig({.app = "vyx", .user = "ann"});
    ContractRecord record("styles-quickbar-failures", rig.host, &rig.server);
    varyRuns(record);

    record.step("open the styles on a chart the store has no tags for");
    rig.server.script(tagsPath, Reply::data({{"config_tag", QJsonArray()}}));
    Styles styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.popup);
    record.snapshot();
    styles.popup->close();
    ASSERT_TRUE(popupCloses());
    rig.server.unscript(tagsPath);

    record.step("select a chart of another type, while the store fails the list");
    rig.server.script(stylesPath, Reply::status(500));
    rig.document().selectShapes({otherChart(rig.document())});
    waitForIdle();
    styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.popup);
    QWidget *retry = visibleNamed(styles.popup, "retry");
    ASSERT_TRUE(retry);

    record.step("retry with the store back");
    rig.server.unscript(stylesPath);
    clickPointer(retry, retry->rect().center());
    ASSERT_TRUE(waitUntil([&] {
        styles.online = findGallery(styles.popup, true);
        return styles.online && styles.online->itemCount() >= 2 && styles.online->model()->element(0)->isClickable();
    }));

    record.step("click a style whose download fails");
    rig.server.script("/download/*", Reply::status(500));
    clickItem(styles.online, 0);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(toastShows("download failed, please try again"));
    record.snapshot();
    // It goes by itself, and must not stand in the next step's screen as the machine finds time.
    ASSERT_TRUE(toastGoes());
    rig.server.unscript("/download/*");

    record.step("click it again");
    styles = openStyles(rig.host, QuickBarButton);
    ASSERT_TRUE(styles.online);
    const int lists = rig.server.count(stylesPath);
    clickItem(styles.online, 0);
    ASSERT_TRUE(popupCloses());
    ASSERT_TRUE(waitUntil([&] { return !rig.document().selectedShape()->onlineStylePath.isEmpty(); }));
    ASSERT_TRUE(listArrives(rig.server, styles.online, lists));

    record.step("undo");
    rig.document().undo();
    // The document is as it was before the style, so the bar's new list comes from the cache.
    waitForIdle();
    EXPECT_TRUE(record.matches());
}

// "More" in the drop-down opens the store's own styles for the chart, whose page asks for the chart's data.
TEST(StylesTour, MoreOpensTheStylePage)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("styles-more-page", rig.host, &rig.server);
    record.numberIds(QRegularExpression("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"),
                     "recommend");
    // The page's pictures come as it lays out its cards.
    record.ignoreRequests("/pictures/");
    record.varyField("en", "encrypted");
    record.varyField("timestamp", "time");
    record.varyField("sk", "wrapped-key");
    record.vary(QRegularExpression(R"(network_(?:start|end)_time\\?":(\d+))"), "time");
    record.varyField("encrypted_slide", "encrypted");
    record.varyField("encrypted_aes_key", "wrapped-key");
    QStringList calls;
    QObject::connect(standin::Environment::instance(), &standin::Environment::pageCalled, &rig.server,
                     [&](const QString &method) { calls << method; });
    QStringList answered;
    QObject::connect(standin::Environment::instance(), &standin::Environment::pageFunctionCalled, &rig.server,
                     [&](const QString &function) { answered << function; });

    record.step("open the ribbon's drop-down");
    Styles styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);

    record.step("click More");
    KLiteClickableLabel *more = moreLink(styles.popup);
    ASSERT_TRUE(more);
    clickPointer(more, more->rect().center());
    ASSERT_TRUE(popupCloses());
    // The page looks at the chart once as it starts, and once again for each of the two notices it was sent.
    // The page looks at the chart as it starts, and again for each of the two notices that it was sent; only its
    // last look asks the store for styles.
    ASSERT_TRUE(waitUntil([&] {
        return calls.contains("pageInitialed") && calls.count("getBatchApplyEnable") == 3
               && answered.contains("onAnswer1");
    }));
    EXPECT_TRUE(record.matches());
}

// The chart goes from the selection under the drop-down: before a click, which then does nothing, and while the
// style is on its way, which then is not applied.
TEST(StylesTour, NoSelectedChart)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("styles-no-chart", rig.host, &rig.server);
    varyRuns(record);
    standin::Document &document = rig.document();
    const int chart = document.selectedShape()->id;
    const int text = document.pages()[0].shapes.last().id;
    const auto clicks = [&] { return rig.host.events("tilbo_beautify_click").size(); };

    record.step("open the ribbon's drop-down");
    Styles styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);

    record.step("select a text while it is open, and click a style");
    document.selectShapes({text});
    waitForIdle();
    // The command turns off with the chart gone, and the list that it shows takes no click.
    clickItem(styles.online, 1);
    waitForIdle();

    record.step("close it");
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    ASSERT_TRUE(popupCloses());

    record.step("select the chart, click a style, and select the text before the style has come");
    document.selectShapes({chart});
    waitForIdle();
    styles = openStyles(rig.host, RibbonButton);
    ASSERT_TRUE(styles.online);
    rig.server.script("/download/*", Reply::forward().held());
    const int downloads = rig.server.count("/download/*");
    clickItem(styles.online, 0);
    ASSERT_TRUE(rig.waitForRequests("/download/*", downloads + 1));
    document.selectShapes({text});
    waitForIdle();
    const qsizetype before = clicks();
    rig.server.release();
    ASSERT_TRUE(waitUntil(
        [&] { return clicks() > before && rig.host.events("tilbo_beautify_click").last().fields["act"] == "use"; }));
    drainEvents();
    rig.server.unscript("/download/*");

    record.step("close it");
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    ASSERT_TRUE(popupCloses());
    EXPECT_TRUE(record.matches());
}

/// What the add-in asked of the chart core's preview window beyond what the window shows.
QString previewDetails()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() != "corePreviewWindow" || !widget->isVisible())
            continue;
        const QSize room = widget->property("pictureSize").toSize();
        const QSize given = widget->property("givenPicture").toSize();
        return QString("preview window mode %1, picture room %2x%3, picture given %4x%5, option \"%6\"")
            .arg(widget->property("previewMode").toInt())
            .arg(room.width())
            .arg(room.height())
            .arg(given.width())
            .arg(given.height())
            .arg(widget->property("previewOption").toString());
    }
    return "preview window hidden";
}

// The preview window of each drop-down, with what it was asked for: its mode, sizes and the option that shows the id.
TEST(StylesTour, PreviewDetails)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("styles-preview-details", rig.host, &rig.server);
    varyRuns(record);
    for (const char *button : {RibbonButton, QuickBarButton}) {
        record.step(QString("open %1, and hover its first online style").arg(button));
        const Styles styles = openStyles(rig.host, button);
        ASSERT_TRUE(styles.online);
        movePointer(styles.online, styles.online->element(0)->geometry().center());
        ASSERT_TRUE(waitUntil([] { return previewLine() != "preview window hidden"; }));
        record.add(Channel::Screen, previewLine());
        record.add(Channel::Screen, previewDetails());
        record.step("close it");
        styles.popup->close();
        ASSERT_TRUE(popupCloses());
    }
    EXPECT_TRUE(record.matches());
}

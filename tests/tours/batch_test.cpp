#include "dizaver/klitetoastwidget.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/mainwindow.h"
#include "standin/charts/samples.h"
#include "standin/host/core/environment.h"
#include "support/contract.h"
#include "support/documents.h"
#include "support/galleryrig.h"
#include "support/pointer.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>

using Channel = ContractRecord::Channel;

namespace {

/// Puts into the record what is over before a step ends: the batch's progress bar, which is the chart core's and
/// not the add-in's, with each text that it is given, and the host's log lines of the batch's document transaction.
class BatchWitness : public QObject
{
    Q_OBJECT

public:
    BatchWitness(ContractRecord &record, TestHost &host)
        : m_record(record)
        , m_host(host)
        , m_document(host.document())
        , m_logged(host.log().size())
    {
        qApp->installEventFilter(this);
        record.vary(QRegularExpression("document id ([0-9a-f]+)"), "document");
    }

    /// Adds the log lines that came since the last call.
    void takeLog()
    {
        const QString log = m_host.log();
        const QStringList lines = log.mid(m_logged).split('\n', Qt::SkipEmptyParts);
        m_logged = log.size();
        for (const QString &line : lines) {
            if (line.contains("Trans ") || line.contains("chart enum"))
                m_record.add(Channel::Document, "log " + line.section(QLatin1Char(' '), 1));
        }
    }

    /// Null while no bar is shown.
    QAbstractButton *stopButton() const
    {
        return m_bar && m_bar->isVisible() ? m_bar->findChild<QAbstractButton *>("stopButton") : nullptr;
    }

    QString barText() const { return m_lastText; }

    int barsShown = 0;

    /// Runs with each text that the bar is given, inside the batch's step.
    std::function<void(const QString &)> onText;

private slots:
    /// With the charts that took a new look since the text before, and a mark where the batch went back to the
    /// event loop in between.
    void onBarText(const QString &text)
    {
        m_lastText = text;
        if (m_turned)
            m_record.add(Channel::Screen, "progress returns to the event loop");
        m_turned = false;
        // A call that waits for the event loop tells that the batch's step has ended; one of an earlier bar tells
        // nothing.
        if (m_turnAwaited != m_shownOrHidden) {
            m_turnAwaited = m_shownOrHidden;
            QMetaObject::invokeMethod(
                this,
                [this, seen = m_shownOrHidden] {
                    if (seen != m_shownOrHidden)
                        return;
                    m_turned = true;
                    m_turnAwaited = -1;
                },
                Qt::QueuedConnection);
        }
        QStringList restyled;
        const QMap<int, QByteArray> now = looks();
        for (auto look = now.cbegin(); look != now.cend(); ++look) {
            if (m_looks.value(look.key()) != look.value())
                restyled << QString::number(look.key());
        }
        m_looks = now;
        m_record.add(Channel::Screen, QString("progress text %1 restyled [%2]").arg(text, restyled.join(", ")));
        if (onText)
            onText(text);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || !watched->isWidgetType()
            || watched->objectName() != "progressBar")
            return false;
        auto *bar = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide) {
            m_record.add(Channel::Screen, "progress bar hidden");
            m_turned = false;
            ++m_shownOrHidden;
            return false;
        }
        m_bar = bar;
        m_looks = looks();
        ++barsShown;
        ++m_shownOrHidden;
        m_turned = false;
        QStringList options;
        const QVariantMap created = bar->property("createOptions").toMap();
        for (auto option = created.cbegin(); option != created.cend(); ++option) {
            QString value = option.value().toString();
            if (option.key().endsWith("Widget")) {
                const auto *widget = option.value().value<QWidget *>();
                value = widget ? widget->metaObject()->className() : "null";
            }
            options << option.key() + '=' + value;
        }
        m_record.add(Channel::Screen, "progress bar shown " + options.join(", "));
        connect(bar, SIGNAL(textChanged(QString)), this, SLOT(onBarText(QString)), Qt::UniqueConnection);
        return false;
    }

    QMap<int, QByteArray> looks() const
    {
        QMap<int, QByteArray> found;
        for (const standin::Page &page : m_document.pages()) {
            for (const standin::Shape &shape : page.shapes) {
                if (shape.chart)
                    found.insert(shape.id, QJsonDocument(shape.chart->toJson()["look"].toObject()).toJson());
            }
        }
        return found;
    }

    ContractRecord &m_record;
    TestHost &m_host;
    standin::Document &m_document;
    QMap<int, QByteArray> m_looks;
    /// Counts the bar's showing and hiding, so that a turn of the loop that comes after either tells nothing.
    int m_shownOrHidden = 0;
    int m_turnAwaited = -1;
    bool m_turned = false;
    qsizetype m_logged;
    QPointer<QWidget> m_bar;
    QString m_lastText;
};

QString quickHelpButton(const QString &app)
{
    return app == "qel" ? "KxQelOnlineChartQhbCommand" : "KxOnlineChartQhbCommand";
}

/// The host with the store, a document of the app, the record and the witness.
class BatchTour
{
public:
    BatchTour(const QString &name, const QString &app, const standin::Content &content)
        : rig({.app = app, .user = "ann", .store = true})
        , document(rig.document())
    {
        document.open(content);
        waitForIdle();
        record.emplace(name, rig.host, &rig.server);
        record->ignoreRequests("/pictures/");
        record->countRequests("/icons/");
        record->varyField("progress");
        record->varyField("timestamp", "time");
        // The chart's data goes to the store sealed anew each time.
        for (const char *sealed : {"en", "sk", "encrypted_aes_key", "encrypted_slide"})
            record->varyField(sealed, "sealed");
        record->varyField("network_start_time", "time");
        record->varyField("network_end_time", "time");
        witness.emplace(*record, rig.host);
    }

    void step(const QString &title)
    {
        witness->takeLog();
        record->step(title);
    }

    testing::AssertionResult matches()
    {
        witness->takeLog();
        return record->matches();
    }

    /// Opens the page of the quick-help bar and waits for its cards.
    void openPage(const QString &app)
    {
        clickNamed(rig.host.window(), quickHelpButton(app));
        ASSERT_TRUE(waitUntil([&] { return popup = QApplication::activePopupWidget(); }));
        ASSERT_NO_FATAL_FAILURE(waitForCards());
    }

    /// Opens the page of the task pane, which stays while the user clicks into the document.
    void openTaskPane()
    {
        clickNamed(rig.host.window(), "TpChartFeature");
        popup = rig.host.window()->findChild<QWidget *>("taskPane");
        ASSERT_TRUE(popup);
        ASSERT_NO_FATAL_FAILURE(waitForCards());
    }

    /// The ids of the cards that offer "Apply to all".
    void waitForCards()
    {
        ASSERT_TRUE(WebPage(popup).waitUntil("document.querySelectorAll('.card .all').length >= 2"));
        cards = WebPage(popup)
                    .evaluate("[...document.querySelectorAll('.card .all')].map(b => b.closest('.card').dataset.id)")
                    .toStringList();
    }

    void clickShape(int id)
    {
        standin::DocumentView *view = rig.host.window()->documentView();
        clickPointer(view->viewport(), view->mapFromPage(document.shape(id)->geometry).center());
        waitForIdle();
    }

    /// The page's answer to whether the selection allows a batch, and whether it shows the button.
    bool offersBatch() const
    {
        return WebPage(popup).evaluate("!document.body.classList.contains('no-batch')").toBool();
    }

    /// Clicks "Apply to all" on one of the first cards that have it, and waits for the page to have noted the
    /// template's use, which it does whatever becomes of the batch. The click comes from a script: a pointer left on
    /// the card would have the page preview it once the step takes long enough.
    void applyToAll(int card = 0)
    {
        ASSERT_TRUE(WebPage(popup).click(QString(".card[data-id='%1'] .all").arg(cards.value(card))));
        ++notedUses;
        ASSERT_TRUE(waitUntil([&] { return notedUseCount() == notedUses; }));
        drainEvents();
    }

    int notedUseCount() const
    {
        const auto visits = rig.host.events("tilbo_cloud_api_visit");
        return int(std::ranges::count_if(visits, [](const TestHost::Event &visit) {
            return visit.fields["api_name"].endsWith("/user/lateuse/v2/chart");
        }));
    }

    [[nodiscard]] bool waitForSteps(int count) const
    {
        return waitUntil([&] { return !document.inTransaction() && document.undoStack().count() == count; });
    }

    /// Waits for the batch's toast, has it in the record and closes it, so that no later look depends on its time.
    /// Its text is the record's to check. Without the snapshot, for a toast that comes while a batch runs on at its
    /// own pace.
    void takeToast(bool withSnapshot = true)
    {
        KLiteToastWidget *toast = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *lite = qobject_cast<KLiteToastWidget *>(widget); lite && lite->isVisible())
                    toast = lite;
            }
            return toast != nullptr;
        })) << "no toast";
        const QWidget *parent = toast->parentWidget();
        record->add(Channel::Screen, QString("toast type=%1 stay=%2 over %3")
                                         .arg(int(toast->messageType()))
                                         .arg(toast->stayDuration())
                                         .arg(parent ? parent->metaObject()->className() : "nothing"));
        if (withSnapshot) {
            record->snapshot();
        } else {
            for (const QLabel *label : toast->findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    record->add(Channel::Screen, "toast says \"" + label->text() + '"');
            }
        }
        toast->close();
    }

    GalleryRig rig;
    standin::Document &document;
    std::optional<ContractRecord> record;
    std::optional<BatchWitness> witness;
    /// The drop-down or the task pane that holds the page.
    QPointer<QWidget> popup;
    QStringList cards;
    int notedUses = 0;
};

/// The last call of a page method and its arguments, as a page sent them.
class PageCalls : public QObject
{
public:
    explicit PageCalls(const QString &method)
    {
        connect(standin::Environment::instance(), &standin::Environment::pageCalled, this,
                [this, method](const QString &called, const QString &arguments) {
                    if (called == method)
                        last = QJsonDocument::fromJson(arguments.toUtf8())["params"][0].toObject().toVariantMap();
                });
    }

    QVariantMap last;
};

/// Small charts side by side, so that the current one and its quick-help bar are in view on a slide too. The third
/// column is the current chart, which a batch takes first.
standin::Content tiled(standin::Content content)
{
    content.selection.shapeIds = {content.pages[0].shapes[4].id};
    for (standin::Page &page : content.pages) {
        for (int index = 0; index < page.shapes.size(); ++index)
            page.shapes[index].geometry = QRect(20 + index % 5 * 130, 20 + index / 5 * 90, 120, 80);
    }
    return content;
}

class BatchApps : public testing::TestWithParam<QString>
{
};

/// Three columns on the current sheet or slide and twelve on the next; the word processor has all fifteen together.
/// Each template shows, again, in the quick-help bar's page.
TEST_P(BatchApps, ApplyToAll)
{
    const QString app = GetParam();
    BatchTour tour("batch-all-" + app, app, tiled(contentWithColumns(app, {3, 12})));
    const PageCalls batchCalls("applyOnlineChartBatch");

    tour.step("open the quick-help bar on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openPage(app));

    tour.step("apply a template to all charts of the type");
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(tour.waitForSteps(1));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());

    // A page may also keep to the current sheet or slide; the word processor has only the one document.
    tour.step("apply another template to the current sheet or slide only");
    ASSERT_FALSE(batchCalls.last.isEmpty());
    QVariantMap arguments = batchCalls.last;
    arguments["all"] = false;
    arguments["isThemeOverride"] = false;
    WebPage(tour.popup).run(WebPage::callScript("applyOnlineChartBatch", arguments));
    if (tour.waitForSteps(2)) {
        ASSERT_NO_FATAL_FAILURE(tour.takeToast());
    }

    tour.step("undo");
    tour.document.undo();
    ASSERT_TRUE(waitUntil([&] { return tour.document.undoStack().index() == 1; }));
    EXPECT_TRUE(tour.matches());
}

INSTANTIATE_TEST_SUITE_P(Tours, BatchApps, testing::Values("orv", "qel", "vyx"));

/// Twenty-five columns on one sheet take steps of ten, ten and five; the user stops the batch twice, and then closes
/// the page that started it.
TEST(Tours, BatchStop)
{
    BatchTour tour("batch-stop", "qel", contentWithColumns("qel", {25}));
    tour.step("open the quick-help bar on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openPage("qel"));

    // The click waits for the step in which the first chart is restyled.
    tour.step("apply to all, and stop while the first step runs");
    tour.witness->onText = [&](const QString &text) {
        if (text.endsWith("(1/25)"))
            QMetaObject::invokeMethod(tour.witness->stopButton(), "click", Qt::QueuedConnection);
    };
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(waitUntil(
        [&] { return tour.witness->barsShown == 1 && !tour.witness->stopButton() && !tour.document.inTransaction(); }));
    tour.witness->onText = {};

    // The click comes as soon as the last text is up, well within the pause, however busy the machine is.
    tour.step("apply to all again, and stop while the bar waits to close");
    tour.witness->onText = [&](const QString &text) {
        if (text.endsWith("(25/25)"))
            QMetaObject::invokeMethod(tour.witness->stopButton(), "click", Qt::QueuedConnection);
    };
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(waitUntil(
        [&] { return tour.witness->barsShown == 2 && !tour.witness->stopButton() && !tour.document.inTransaction(); }));
    tour.witness->onText = {};

    // The drop-down goes, and with it the bar's page and its page object, which started the batch.
    tour.step("apply to all again, and close the page while the first step runs");
    tour.witness->onText = [&](const QString &text) {
        if (!text.endsWith("(1/25)"))
            return;
        QMetaObject::invokeMethod(
            tour.popup,
            [&] {
                tour.popup->close();
                delete tour.popup;
            },
            Qt::QueuedConnection);
    };
    // The template waits until the page has noted its use, which the page would not live to hear of.
    tour.rig.server.script("/templates/*", Reply::forward().held());
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(tour.rig.waitForRequests("/templates/*", 3));
    tour.rig.server.unscript("/templates/*");
    tour.rig.server.release();
    ASSERT_TRUE(waitUntil([&] { return tour.witness->barsShown == 3 && !tour.document.inTransaction(); }));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());
    EXPECT_TRUE(tour.matches());
}

/// A second template that arrives while the first one's batch runs is refused, and the first goes on.
TEST(Tours, BatchRefused)
{
    BatchTour tour("batch-refused", "qel", contentWithColumns("qel", {25}));
    tour.step("open the quick-help bar on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openPage("qel"));

    tour.step("apply one template to all while its file is slow to come");
    tour.rig.server.script("/templates/*", Reply::forward().held());
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll(1));
    ASSERT_TRUE(tour.rig.waitForRequests("/templates/*", 1));
    tour.rig.server.unscript("/templates/*");

    tour.step("apply another one to all, and let the first file come while that batch runs");
    tour.witness->onText = [&](const QString &text) {
        if (text.endsWith("(1/25)"))
            QTimer::singleShot(0, &tour.rig.server, [&] { tour.rig.server.release(); });
    };
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll(0));
    // How far the running batch has got when the refusal shows is up to the machine.
    ASSERT_NO_FATAL_FAILURE(tour.takeToast(false));
    ASSERT_TRUE(tour.waitForSteps(1));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());
    EXPECT_TRUE(tour.matches());
}

/// The task pane with three columns, a dynamic column chart and a combo chart: the combo chart allows no batch, a
/// read-only document refuses the transaction and every change, a co-edited one takes the batch, which leaves the
/// dynamic chart alone, and a failed download comes back to the page, as a call without a template does at once.
TEST(Tours, BatchBarred)
{
    standin::Content content = contentWithColumns("qel", {3});
    standin::Shape combo = chartShape();
    combo.chart = standin::charts::sampleChart(standin::charts::CustomCombination);
    combo.id = 100;
    combo.geometry.moveLeft(400);
    // Of the same type, but not an ordinary chart, which the batch leaves alone.
    standin::Shape dynamic = chartShape();
    dynamic.chart->kind = standin::charts::Kind::Dynamic;
    dynamic.id = 101;
    dynamic.geometry.moveLeft(800);
    content.pages[0].shapes << combo << dynamic;
    BatchTour tour("batch-barred", "qel", content);
    const int column = content.selection.shapeIds.first();

    tour.step("open the task pane on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openTaskPane());
    ASSERT_TRUE(tour.offersBatch());

    tour.step("click the combo chart");
    tour.clickShape(combo.id);
    ASSERT_TRUE(waitUntil([&] { return !tour.offersBatch(); }));

    tour.step("click a column chart");
    tour.clickShape(column);
    ASSERT_TRUE(waitUntil([&] { return tour.offersBatch(); }));

    tour.step("apply to all in a read-only document");
    tour.document.setMode({.readOnly = true});
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());

    tour.step("apply to all in a co-edited document");
    tour.document.setMode({.coEdited = true});
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(tour.waitForSteps(1));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());

    tour.step("apply to all when the template's file does not come");
    tour.document.setMode({});
    tour.rig.server.script("/templates/*", Reply::status(503));
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll(1));
    EXPECT_TRUE(WebPage(tour.popup).waitUntil("document.body.innerText.includes('The download failed.')"));

    tour.step("a page asks for a batch without a template id, and then without its address");
    const WebPage page(tour.popup);
    page.call("applyOnlineChartBatch", {{"url", tour.rig.server.url("/templates/template-1001.json")}});
    page.call("applyOnlineChartBatch", {{"id", "1001"}});
    EXPECT_TRUE(tour.matches());
}

/// A batch over a locked second sheet or slide: the spreadsheet's walk leaves out a locked sheet's charts, while the
/// presentation hands them on and its chart core refuses each; either way they stay counted, and the toast names them.
class BatchLocked : public testing::TestWithParam<QString>
{
};

TEST_P(BatchLocked, SomeLeft)
{
    const QString app = GetParam();
    standin::Content content = tiled(contentWithColumns(app, {3, 12}));
    content.pages[1].locked = true;
    BatchTour tour("batch-locked-" + app, app, content);
    tour.step("open the quick-help bar on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openPage(app));

    tour.step("apply a template to all, with the next sheet or slide locked");
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(tour.waitForSteps(1));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());
    EXPECT_TRUE(tour.matches());
}

INSTANTIATE_TEST_SUITE_P(Tours, BatchLocked, testing::Values("qel", "vyx"));

/// A chart removed while the batch runs: the step that looks for it ends the batch, which keeps what it restyled.
TEST(Tours, BatchChartGone)
{
    BatchTour tour("batch-chart-gone", "qel", contentWithColumns("qel", {25}));
    tour.step("open the quick-help bar on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openPage("qel"));

    tour.step("apply to all, and remove the last chart after the first step");
    const int last = tour.document.pages()[0].shapes.last().id;
    tour.witness->onText = [&](const QString &text) {
        if (text.endsWith("(10/25)"))
            QMetaObject::invokeMethod(
                &tour.rig.server, [&tour, last] { tour.document.removeShape(last); }, Qt::QueuedConnection);
    };
    ASSERT_NO_FATAL_FAILURE(tour.applyToAll());
    ASSERT_TRUE(tour.waitForSteps(1));
    ASSERT_NO_FATAL_FAILURE(tour.takeToast());
    tour.witness->onText = {};
    EXPECT_TRUE(tour.matches());
}

/// The presentation offers no batch in its slide sorter nor on its notes pages.
TEST(Tours, BatchViewsVyx)
{
    BatchTour tour("batch-views-vyx", "vyx", contentWithColumns("vyx", {2, 1}));
    tour.step("open the task pane on a column chart");
    ASSERT_NO_FATAL_FAILURE(tour.openTaskPane());
    const WebPage page(tour.popup);
    for (const auto &[view, name] : {std::pair{standin::Document::View::SlideSorter, "slide sorter"},
                                     {standin::Document::View::NotesPage, "notes page"},
                                     {standin::Document::View::Normal, "normal view"}}) {
        tour.step(QString("ask in the %1 whether a batch can run").arg(name));
        tour.document.setMode({.view = view});
        waitForIdle();
        page.call("getBatchApplyEnable");
    }
    EXPECT_TRUE(tour.matches());
}

} // namespace

#include "batch_test.moc"

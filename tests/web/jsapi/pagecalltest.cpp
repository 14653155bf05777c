/*
 * Sets up what the page call tests share: a view showing a blank page, its script object with a
 * recording preview window, and helpers that make a call in JavaScript and compare the outcome.
 * Calls written as text are evaluated in the page itself, so arguments and results pass through
 * the real script bridge. A call's direct result is checked by expectAnswer, and what later
 * reaches its callback by expectReply.
 */
#include "web/jsapi/pagecalltest.h"

#include "standin/host/core/environment.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

using namespace standin;

namespace {

class BlankJsApi : public KCTDychartWebViewJsApiBase
{
public:
    using KCTDychartWebViewJsApiBase::KCTDychartWebViewJsApiBase;

protected:
    void createPreviewWidget() override
    {
        auto *window = new RecordingPreview(hostWidget());
        // BlankView::preview() finds the window by this name, and returns null until a call has
        // caused it to be created.
        window->setObjectName("preview");
        setPreviewWidget(window);
    }
};

} // namespace

BlankView::BlankView(QWidget *parent, const QString &url)
    : KxOnlineChartGalleryView(parent, "plotbay")
{
    setProperty("livepreview_track_id", "taskbar");
    init(url, "blank");
    resize(300, 200);
    show();
}

dizaver::KxCommonJsApi *BlankView::initJsObject()
{
    // BlankView::api() casts this object statically to KCTDychartWebViewJsApiBase, so whatever is
    // returned here must derive from it.
    return new BlankJsApi(webViewContainer(), this);
}

// The members are built in the order of their declaration: opening the view needs the server and
// the host's window, and the page needs the view.
PageCallTest::PageCallTest(const TestHost::Setup &setup)
    : host(setup)
    , view(openView(host.window()))
    , page(view)
{
    // Without a store, the template service is the scripted server.
    if (!setup.store)
        Environment::setSetting("domains/tilboapiorv", server.url());
    view->api()->setOwnerCommand(&owner);
    page.listen("reply");
}

BlankView *PageCallTest::openView(QWidget *parent)
{
    Reply blank = Reply::ok("<p>blank");
    blank.headers["Content-Type"] = "text/html";
    server.script("/blank", blank);
    // Set before the view is created, since its constructor starts loading the page. A test may
    // call this again for a second page.
    Environment::setSetting("domains/pages", server.url());
    return new BlankView(parent, server.url("/blank"));
}

void PageCallTest::expectAnswers(const QList<Exchange> &exchanges)
{
    for (const Exchange &exchange : exchanges)
        expectAnswer(exchange.method, exchange.params, exchange.result);
}

void PageCallTest::expectAnswer(const QString &method, const QString &params, const QString &result)
{
    // The parameters are pasted in as JavaScript source, so an empty string means no arguments.
    // The brackets around the result make the braces an object literal rather than a block.
    const QString call = QString("plotbay.call('%1', {callback: 'reply', params: [%2]})").arg(method, params);
    EXPECT_EQ(page.evaluate(call), page.evaluate('(' + result + ')')) << qPrintable(call);
}

void PageCallTest::expectReply(const QString &result)
{
    EXPECT_EQ(QVariant(page.nextJson("reply")), page.evaluate('(' + success(result) + ')'));
}

void PageCallTest::onModalBox(std::function<void(QWidget *)> action)
{
    // A modal box keeps its caller waiting in an event loop of its own, so this must be set up
    // before the call that opens the box. The timer then looks for it every 5 ms.
    auto *timer = new QTimer(host.window());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        const QPointer box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the action, which may itself run events and would otherwise be started
        // again.
        timer->stop();
        action(box);
        // The action may have destroyed the box, in which case the QPointer is null.
        if (box)
            box->accept();
    });
    timer->start(5);
}

QVariantMap PageCallTest::offer(const charts::ChartTemplate &offered, const QString &path)
{
    server.script(path, Reply::ok(offered.toFileContent()));
    return {{"id", QString::number(offered.id)}, {"url", server.url(path)}, {"resType", "clustered-column"}};
}

charts::ChartTemplate PageCallTest::redTemplate(charts::Kind kind)
{
    charts::ChartTemplate red;
    red.id = 77;
    red.kind = kind;
    red.name = "Red";
    red.look = charts::presetLook(charts::DefaultStyle);
    red.look.palette = {Qt::red};
    return red;
}

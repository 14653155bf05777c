/*
 * Runs the page calls of an input against one host that lives on from input to input. run()
 * creates the pages, sets the selection and passes each call to ScriptedPage, which sends it
 * through the PageChannel and waits for the result. checkAndRestore() then checks what must hold
 * after any input, and undoes the changes so that the next one starts from the same document.
 */
#include "fuzz/pagecalltarget.h"

#include "dizaver/jsonhelper.h"
#include "services/paths/datafolders.h"
#include "shell/gallery/kxchartoperationgalleryview.h"
#include "shell/gallery/kxdychartnewmapjsapi.h"
#include "standin/charts/renderer.h"
#include "standin/host/web/pagechannel.h"
#include "support/documents.h"
#include "web/jsapi/kctonlinechangecharttypejsapi.h"
#include "web/jsapi/kctonlinecharttypequickjsapi.h"
#include "web/jsapi/kxonlinechartqhjsapi.h"
#include "web/jsapi/kxtptilbofeaturedymapchartjsapi.h"
#include "web/views/kxonlinechartgalleryview.h"
#include "widgets/web/ktilbopopupjsapi.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QRegularExpression>

using namespace standin;
using namespace std::chrono_literals;

namespace {

/// Talks to its interface object through the page's channel, as the script in a browser would.
class ScriptedPage : public KxOnlineChartGalleryView
{
public:
    ScriptedPage(QWidget *parent, const QString &kind)
        : KxOnlineChartGalleryView(parent, "plotbay")
        , m_kind(kind)
        , m_channel(findChild<PageChannel *>())
    {
        init({}, "fuzz", false);
        connect(m_channel, &PageChannel::message, this, &ScriptedPage::onMessage);
        m_channel->attach("fuzz");
    }

    void call(const QJsonObject &call)
    {
        // The result and the callback are set before the request goes out, so that an answer given
        // while the property is being set still counts.
        m_result.reset();
        m_callback = call["callback"].toString();
        const QString method = call["method"].toString();
        // The call travels as JSON text inside the JSON request, so it is encoded twice.
        m_channel->setProperty("request", JsonHelper::convertQJsonToString(
                                              {{"method", method}, {"call", JsonHelper::convertQJsonToString(call)}}));
        ASSERT_TRUE(waitUntil([this] { return m_result.has_value(); }));

        // The call chooses its own timeout, so the wait for a later answer has to give up by itself.
        static const QRegularExpression answersLater("^(http|proxy|checkNetwork|insert(Online|Web)Chart$)");
        if (m_result->isEmpty() && method.contains(answersLater)) {
            const QDeadlineTimer patience(1s);
            // Expiry also ends the wait with true, so a missing answer costs a second but is no
            // failure. A call without a callback does not wait at all.
            EXPECT_TRUE(waitUntil([&] { return m_callback.isEmpty() || patience.hasExpired(); }));
        }
    }

protected:
    void loadWebView() override {}

    dizaver::KxCommonJsApi *initJsObject() override
    {
        if (m_kind == "dialog")
            return new KCTOnlineChangeChartTypeJsApi(webViewContainer(), this);
        if (m_kind == "quicktype")
            return new KCTOnlineChartTypeQuickJsApi(webViewContainer(), this);
        if (m_kind == "quickhelp")
            return new KxOnlineChartQhJsApi(webViewContainer(), this);
        if (m_kind == "popup")
            return new KTilboPopupJsApi(webViewContainer(), this);
        // Every kind not named here, the empty one included, gets this interface object.
        if (m_kind != "newmap")
            return new KxTpTilboFeatureDyMapChartJsApi(webViewContainer(), this);

        auto *api = new KxDyChartNewMapJsApi(webViewContainer(), this);
        // The gallery view is a child of the page, so it is destroyed with it.
        connect(api, &KxDyChartNewMapJsApi::sigNewMap, new KxChartOperationGalleryView(this),
                &KxChartOperationGalleryView::onNewMap);
        return api;
    }

private:
    // A message with "result" is the direct answer to the call. Any other counts only when its
    // callee is the callback of the current call, so late answers to earlier calls with other
    // callbacks are ignored.
    void onMessage(const QString &text)
    {
        const QJsonObject message = JsonHelper::convertStringToQJson(text);
        if (message.contains("result"))
            m_result = message["result"].toObject();
        else if (message["callee"].toString() == m_callback)
            m_callback.clear();
    }

    QString m_kind;
    PageChannel *m_channel;
    std::optional<QJsonObject> m_result;
    QString m_callback; ///< Empty once it has been called.
};

// These three kinds sit in a dialog, a window of their own; other pages sit in a child widget of
// the host's window.
std::unique_ptr<QWidget> createPageHolder(QWidget *window, const QString &kind)
{
    if (kind == "dialog" || kind == "newmap" || kind == "popup")
        return std::make_unique<QDialog>(window);
    return std::make_unique<QWidget>(window);
}

QByteArray picture()
{
    QImage image(16, 9, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "png");
    return png.data();
}

} // namespace

PageCallTarget::PageCallTarget()
{
    using Reply = TestServer::Reply;
    // An address is answered by its path, with a chart template, a web chart template or a PNG
    // picture.
    m_proxy.script("/chart*", Reply::ok(darkTemplate().toFileContent()));
    m_proxy.script("/web*", Reply::ok(darkTemplate("normal-area", charts::Kind::Web).toFileContent()));
    m_proxy.script("/picture*", Reply::ok(picture()));
    const QUrl proxy(m_proxy.url());
    // Set for the whole application, so that requests without a proxy of their own go to the test
    // server.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, proxy.host(), quint16(proxy.port())});

    // Painting the sheet would take most of the time; checkAndRestore() draws the charts that a call has made.
    m_host.window()->setUpdatesEnabled(false);
    // The timer also fires in the nested event loop of a modal dialog, which would otherwise hold
    // up the call for good.
    QObject::connect(&m_modalCloser, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_modalCloser.start(5ms);
}

void PageCallTarget::run(const QByteArray &input)
{
    std::unique_ptr<QWidget> holder;
    ScriptedPage *page = nullptr;
    const QJsonArray calls = JsonHelper::convertByteArrayToQJson(input).value("calls").toArray();
    for (const QJsonValue &call : calls) {
        // A call that names a page gets a new one even if the kind is the same as before. The
        // holder owns the page as its parent, so replacing the holder destroys the old page.
        if (const QString kind = call["page"].toString(); !page || !kind.isEmpty()) {
            holder = createPageHolder(m_host.window(), kind);
            page = new ScriptedPage(holder.get(), kind);
        }
        select(call["select"].toString());
        page->call(call.toObject());
    }
    // The last page goes before the checks, and the events it leaves behind are handled, so that
    // their effects are checked and undone too.
    holder.reset();
    drainEvents();
    checkAndRestore();
}

// Names of chart kinds are tried first. An empty or unknown name matches no case and leaves the
// selection alone.
void PageCallTarget::select(const QString &what)
{
    Document &document = m_host.document();
    if (const std::optional<charts::Kind> kind = charts::kindFromName(what))
        document.selectShapes({firstShapeOf(document, kind)});
    else if (what == "cells")
        document.selectCells({0, 0, 3, 4});
    else if (what == "blank")
        document.selectCells({20, 40, 1, 1});
}

void PageCallTarget::checkAndRestore()
{
    Document &document = m_host.document();
    EXPECT_FALSE(document.inTransaction());
    document.endPreview(false);

    // Has to come before the undo, which takes away the chart that the call made or changed.
    if (const Shape *shape = document.selectedShape(); shape && shape->chart && document.canUndo())
        charts::renderChart(*shape->chart, {240, 160});
    while (document.canUndo())
        document.undo();
    // Only the pages are compared. Undo is not relied on for the current page and the selection,
    // which are set back below.
    EXPECT_TRUE(document.pages() == m_initial.pages) << "a change cannot be undone";
    document.setCurrentPage(m_initial.selection.page);
    document.selectShapes(m_initial.selection.shapeIds);

    for (const QUrl &url : m_browser.opened())
        EXPECT_THAT(url.scheme().toStdString(), testing::AnyOf("http", "https"));
    // Looks at the files directly in the data folder and not into its subfolders. The prefix also
    // lets through companions of the database such as "localstorage.db-journal".
    for (const QString &file : QDir(dataDir()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(file.startsWith("localstorage.db")) << qPrintable(file) << " has left its folder";

    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_host.window())
            window->close();
    }
    // A call may have signed the user out, and the next input has to start signed in.
    if (!m_host.account()->isSignedIn())
        m_host.account()->signIn("ann");
    m_host.window()->activateWindow();
    m_host.clearEvents();
    // Handles what the closing and signing in have queued, so that it does not run during the next
    // input.
    drainEvents();
}

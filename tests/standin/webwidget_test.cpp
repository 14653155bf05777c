#include "dizaver/klocalurlconfigmgr.h"
#include "dizaver/kxcommonwebdialog.h"
#include "hullkit/kappskin.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kxapplication.h"
#include "ktilbojsapi/ktilbocommonwebwidget.h"
#include "ktilbojsapi/ktilbojsapi.h"
#include "standin/host/core/environment.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QStackedLayout>

#include <csignal>

namespace {

using standin::Environment;

class StoreView : public KTilboCommonWebWidget
{
public:
    StoreView()
        : KTilboCommonWebWidget(nullptr, "plotbay")
    {
        resize(400, 300);
        show();
    }

    QWidget *front() const { return static_cast<QStackedLayout *>(layout())->currentWidget(); }
    bool showsFailure() const { return qobject_cast<KLitePluginLoadFailedWidget *>(front()); }
    void retry() const { front()->findChild<QAbstractButton *>("retry")->click(); }

protected:
    dizaver::KxCommonJsApi *initJsObject() override
    {
        auto *api = new KTilboJsApi(webViewContainer(), this);
        connect(api, &KTilboJsApi::webPageInitialed, this, &StoreView::showWebWidget);
        return api;
    }
};

class WebWidget : public testing::Test
{
protected:
    WebWidget()
    {
        QDir(folder.path()).mkdir("site");
        dizaver::GetLocalUrlConfigMgr()->registerFolder("site", folder.filePath("site"));
    }

    /// Puts a page on the local page host and returns its address.
    QString publish(const QByteArray &html, const QString &name = "index.html")
    {
        QFile file(folder.filePath("site/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return "personallocal://local/addons/site/" + name;
    }

    static QString publish(TestServer &server, const QByteArray &html)
    {
        TestServer::Reply reply = TestServer::Reply::ok(html);
        reply.headers["Content-Type"] = "text/html";
        server.script("/page", reply);
        return server.url("/page");
    }

    TestHost host{{.user = "ann"}};
    QTemporaryDir folder;
    StoreView view;
    WebPage page{&view};
};

TEST_F(WebWidget, CallsMadeBeforeThePageIsReadyReachItInOrder)
{
    view.callbackToJS("early", QString("before init"));
    view.init(publish("<script>var heard = [], bridged = !!plotbay.call; function early(t) { heard.push(t) }</script>"),
              "page");
    view.callbackToJS("early", QVariantMap{{"while", "loading"}});
    view.callbackToJS("early", "not worth keeping", false);
    view.callbackToJS("late", QString("defined later"));
    bool loadedFirst = false;
    view.callOnLoadFinish([&] { loadedFirst = view.isLoadFinished(); });
    EXPECT_EQ(view.front(), view.waitingWidget());

    page.evaluate("plotbay.call('').then(() => { window.late = early; return plotbay.call('scriptReady') })");
    EXPECT_EQ(page.evaluate("heard").toStringList(),
              QStringList({"before init", R"({"while":"loading"})", "defined later"}));
    EXPECT_TRUE(page.evaluate("bridged").toBool());
    EXPECT_TRUE(loadedFirst);

    page.call("pageInitialed");
    EXPECT_EQ(view.front(), view.webViewContainer());
    EXPECT_FALSE(view.waitingWidget()->isVisible());
}

TEST_F(WebWidget, TheBrowserStartsWithTheFirstPageAndNotWithTheHost)
{
    const auto browsers = [] {
        const QList<QObject *> objects = QCoreApplication::instance()->findChildren<QObject *>();
        return std::count_if(objects.begin(), objects.end(),
                             [](const QObject *object) { return object->inherits("QWebEngineProfile"); });
    };
    waitForIdle();
    EXPECT_EQ(browsers(), 0);
    view.init(publish("<p>page"), "page");
    EXPECT_EQ(browsers(), 1);
}

TEST_F(WebWidget, APageThatNeverReportsIsShownAllTheSame)
{
    view.init(publish("<p>silent"), "page");
    EXPECT_TRUE(waitUntil([&] { return view.front() == view.webViewContainer(); }));
}

TEST_F(WebWidget, OnlyPageCallsCanBeCalledAndNothingIsRunAsScript)
{
    view.init(publish("<p>page"), "page");
    const QVariantMap unknown{{"callstatus", "error"}, {"errormsg", "unknown method"}};
    for (const char *method : {"deleteLater", "destroyed", "onBoardcastCustomMessage", "common.account.deleteLater",
                               "common.nobody.logout", "common.account", ".closeWindow", "closeWindow(", ""})
        EXPECT_EQ(page.call(method), unknown) << method;

    page.listen("hear");
    const QString text = "'); window.ran = 1; (\"\\ \u2028</script>";
    view.callbackToJS("window.ran = 1; hear", text);
    view.callbackToJS("hear", text);
    EXPECT_EQ(page.takeTexts("hear"), QStringList(text));
    EXPECT_EQ(page.evaluate("typeof ran"), "undefined");
}

/// Tries the web channel behind the bridge, and tells its parent, or itself, what it has found.
constexpr char intruder[] = R"(<script>
    var found = [typeof plotbay, typeof qt].join();
    const request = JSON.stringify({id: 1, method: 'common.account.logout', call: '{}'});
    for (const target of [window, top]) {
        try {
            const channel = target.qt.webChannelTransport;
            channel.send(JSON.stringify({type: 9, object: 'host', property: 1, value: request}));
        } catch {}
    }
    // The browser delivers the host's messages to whatever bears this name.
    var overheard = 0;
    window.qt ??= {webChannelTransport: {onmessage: () => ++overheard}};
    parent.postMessage(found, '*');
</script>)";

TEST_F(WebWidget, ForeignOriginsGetNoBridge)
{
    TestServer trusted;
    TestServer foreign;
    Environment::setSetting("domains/tilboclientweb", trusted.url("/base"));
    Environment::setSetting("common/testFeatureTaskPanel", foreign.url("/page"));
    const QString foreignUrl = publish(foreign, intruder);
    const QString trustedUrl = publish(trusted, R"(<script>
        onmessage = event => window.inFrame = event.data;
        function hear(text) { window.heard = text; }
    </script><iframe src=")" + foreignUrl.toUtf8() + "\"></iframe>");
    trusted.script("/away", TestServer::Reply::redirect(foreignUrl));
    view.init(trustedUrl, "page");

    for (const QString &way : {foreignUrl, trusted.url("/away")}) {
        ASSERT_TRUE(page.waitUntil("window.inFrame"));
        EXPECT_EQ(page.evaluate("inFrame"), "undefined,undefined");

        // Answers are still on their way while the page leaves.
        page.run(QString("setInterval(() => plotbay.call('getModuleInfo')); location.href = '%1'").arg(way));
        ASSERT_TRUE(page.waitUntil("window.found"));
        view.callbackToJS("hear", way);
        EXPECT_EQ(page.evaluate("found + overheard"), "undefined,undefined0");
        EXPECT_TRUE(page.evaluate("!!qt.webChannelTransport.onmessage").toBool()) << "the eavesdropper is in place";
        EXPECT_FALSE(view.showsFailure());

        page.run(QString("location.href = '%1'").arg(trustedUrl));
        EXPECT_TRUE(page.waitUntil(QString("heard === '%1'").arg(way)));
    }

    // The host is not asked about this navigation.
    page.run("location.href = 'about:blank'");
    ASSERT_TRUE(page.waitUntil("location.href === 'about:blank'"));
    EXPECT_EQ(page.evaluate("window.qt = {}; [typeof plotbay, typeof qt].join()"), "undefined,undefined");
    drainEvents();
    EXPECT_TRUE(host.account()->isSignedIn());

    // The same attempt works once the origin is trusted.
    Environment::setSetting("common/OnlineChartDebug", true);
    view.reload(foreignUrl, "page");
    EXPECT_TRUE(waitUntil([&] { return !host.account()->isSignedIn(); }));
}

TEST_F(WebWidget, TheLocalPageHostServesNothingOutsideItsFolders)
{
    const QString url = publish("<p>page");
    publish("secret", "../secret.txt");
    QFile::link(folder.filePath("secret.txt"), folder.filePath("site/link.txt"));

    const dizaver::KLocalUrlConfigMgr *pages = dizaver::GetLocalUrlConfigMgr();
    EXPECT_FALSE(pages->filePath(url + "?a=b#/route").isEmpty());
    for (const char *path : {"/addons/site/../secret.txt", "/addons/site/..%2Fsecret.txt", "/addons/site/link.txt",
                             "/addons/site/", "/addons/other/index.html", "/x/site/index.html"})
        EXPECT_EQ(pages->filePath(QString("personallocal://local") + path), "") << path;
}

TEST_F(WebWidget, AFailedLoadAndADeadRendererOfferARetry)
{
    view.init("personallocal://local/addons/site/index.html#/route", "page");
    ASSERT_TRUE(waitUntil([&] { return view.showsFailure(); }));
    EXPECT_FALSE(view.isLoaded());

    publish("<script>function hear(t) { window.heard = t }; plotbay.call('pageInitialed')</script>");
    view.retry();
    page.evaluate("location.hash = '#/elsewhere'; history.pushState({}, '', '#/third'); plotbay.call('')");
    EXPECT_EQ(view.front(), view.webViewContainer());

    const qint64 renderer = page.rendererProcess();
    ASSERT_GT(renderer, 0);
    kill(renderer, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return view.showsFailure(); }));
    view.callbackToJS("hear", QString("meanwhile"));
    view.retry();
    EXPECT_TRUE(page.waitUntil("heard === 'meanwhile'"));
}

TEST_F(WebWidget, ThePageFollowsTheSkinTheDirectionAndTheAccount)
{
    KxApplication::instance()->skin()->setDark(true);
    view.init(publish("<script>var first = document.documentElement.dataset.skin</script>"), "page");
    EXPECT_EQ(page.evaluate("first + document.dir"), "darkltr");

    KxApplication::instance()->skin()->setDark(false);
    view.setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(page.waitUntil("document.documentElement.dataset.skin + document.dir === 'lightrtl'"));

    page.listen("onUserInfoChanged");
    page.call("common.account.logout");
    EXPECT_FALSE(host.account()->isSignedIn());
    EXPECT_EQ(page.takeTexts("onUserInfoChanged").size(), 1);
}

TEST_F(WebWidget, APageOpensSizesAndClosesAWebDialog)
{
    view.init(publish("<p>page"), "page");
    view.getJsApi()->findHandler("common.tilbofeature.getNOXInfo")->setProperty("noxInfo", QVariantMap{{"a", "b"}});
    EXPECT_EQ(page.call("common.tilbofeature.getNOXInfo")["result"], QVariantMap({{"a", "b"}}));

    EXPECT_EQ(page.call("openWebDialog", {{"url", "file:///etc/passwd"}})["errormsg"], "invalid url");
    page.call("openWebDialog", {{"url", view.url()}, {"width", 320}, {"height", 200}});
    const QPointer dialog = view.findChild<dizaver::KxCommonWebDialog *>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(320, 200));

    const WebPage inner(dialog);
    EXPECT_EQ(inner.call("setWindowSize", {{"width", 99999}, {"height", 10}})["errormsg"], "invalid size");
    inner.call("setWindowSize", {{"width", 500}, {"height", 250}});
    EXPECT_EQ(dialog->size(), QSize(500, 250));
    inner.run(WebPage::callScript("closeWindow"));
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));
}

} // namespace

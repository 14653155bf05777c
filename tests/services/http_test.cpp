/*
 * Runs the HTTP functions against a local server whose replies are scripted per path. A test
 * scripts the paths first, sends a request, then waits on the recorders for replies and failures
 * and inspects what the server received. Together the tests fix how addresses, bodies and cookies
 * are put together, which kind of failure a fault becomes, and what happens to callbacks on
 * streams and at shutdown.
 */
#include "dizaver/kdcinfoc.h"
#include "services/companions/companions.h"
#include "services/network/downloads.h"
#include "services/network/http.h"
#include "servicetest.h"

#include <QUrlQuery>

namespace {

using Method = IKTilboNetWork::Method;

class Http : public ServiceTest
{
protected:
    // Goes straight to the network service, so a test decides the raw options, method and timeout
    // itself.
    void send(const QString &url, const QVariantMap &options = {}, Method method = Method::Get, int timeout = 60'000)
    {
        tilboNetWork()->request(url, options, method, replies.callback(), failures.callback(), timeout);
    }

    Calls<QByteArray> replies;
};

TEST_F(Http, GetPutsTheMarkerBetweenTheAddressesItemsAndTheCallers)
{
    server.script("/get", Reply::ok("hello"));
    httpGet(server.url("/get?a=1"), {{"b", 2}}, replies.callback(), failures.callback());

    EXPECT_EQ(replies.next(), "hello");
    const TestServer::Request request = server.requests("/get").value(0);
    // The order is fixed: the address's own items, then the marker, then the caller's items.
    EXPECT_EQ(request.url.query(), "a=1&rmsp=" + moduleRmsp() + "&b=2");
    EXPECT_EQ(moduleRmsp(), "pc_plotbay_app_1.0.0_standin_" + KDcInfoCDetail::getHdid());
    EXPECT_FALSE(request.headers.contains("cookie"));
    EXPECT_EQ(request.method, "GET");
}

TEST_F(Http, PostEncodesTheBodyAndReplacesTheCookie)
{
    // Form and Json replace the caller's cookie with the user's. None sends no body even though
    // fields are passed, and leaves the caller's cookie alone.
    const struct
    {
        BodyKind kind;
        QByteArray body, type, cookie;
    } rows[] = {
        {BodyKind::Form, "q=a%20b", "application/x-www-form-urlencoded", "plotbay_user=ann"},
        {BodyKind::Json, R"({"q":"a b"})", "application/json", "plotbay_user=ann"},
        {BodyKind::None, "", "application/octet-stream", "mine"},
    };
    server.script("/post", Reply::ok({}));
    for (const auto &row : rows) {
        httpPost(server.url("/post"), {{"Cookie", "mine"}}, {{"q", "a b"}}, row.kind, replies.callback(), {});
        // Waiting for the reply ensures that the last recorded request belongs to this row.
        replies.take();
        const TestServer::Request request = server.requests("/post").constLast();
        EXPECT_EQ(request.body, row.body);
        EXPECT_EQ(request.headers["content-type"], row.type);
        EXPECT_EQ(request.headers["cookie"], row.cookie);
    }
}

TEST_F(Http, EveryFaultEndsInOneFailureWithTexts)
{
    // The announced 3,000,000,000 bytes exceed the largest 32-bit int, 2,147,483,647. Only one
    // byte is sent before the pause, so the failure must come from the announced length.
    Reply oversized = Reply::ok("xx").heldAfter(1);
    oversized.headers.insert("Content-Length", "3000000000");
    server.script("/status", Reply::status(503));
    server.script("/cut", Reply::cut("0123456789"));
    server.script("/garbage", Reply::garbage());
    server.script("/oversized", oversized);
    // The path redirects to itself, so following has to stop at some point and counts as a bad
    // reply.
    server.script("/loop", Reply::redirect("/loop"));
    // A redirect to a local file is refused with the same kind as a request for that file.
    server.script("/escape", Reply::redirect("file:///etc/passwd"));
    const std::pair<QString, FailKind> rows[] = {
        {server.url("/status"), FailKind::HttpStatus},    {server.url("/cut"), FailKind::Network},
        {server.url("/garbage"), FailKind::Network},      {server.url("/oversized"), FailKind::BadReply},
        {server.url("/loop"), FailKind::BadReply},        {server.url("/escape"), FailKind::InvalidRequest},
        {"file:///etc/passwd", FailKind::InvalidRequest},
    };
    for (const auto &[url, kind] : rows) {
        SCOPED_TRACE(qPrintable(url));
        send(url);
        // Failures arrive later through the event loop, even for an address refused at once, so a
        // caller never sees its callback run inside the call.
        EXPECT_TRUE(failures.isEmpty()) << "answered before returning";
        const auto failure = failures.next();
        EXPECT_EQ(failure.failKind, kind);
        EXPECT_FALSE(failure.description.isEmpty() || failure.detail.isEmpty() || failure.url.isEmpty());
        // Gives a second callback the chance to show up, because each request must end exactly
        // once.
        drainEvents();
        EXPECT_TRUE(failures.isEmpty() && replies.isEmpty());
    }
}

TEST_F(Http, SilenceIsATimeoutAlsoInTheMiddleOfAReply)
{
    // The second reply delivers "la" and then pauses, so receiving some bytes does not save a
    // request from the timeout.
    for (const Reply &reply : {Reply::stall(), Reply::ok("late").heldAfter(2)}) {
        server.script("/slow", reply);
        send(server.url("/slow"), {}, Method::Get, 50);
        EXPECT_EQ(failures.next().failKind, FailKind::Timeout);
    }
    // The part that did arrive is not handed over as a reply.
    EXPECT_TRUE(replies.isEmpty());
}

TEST_F(Http, TheCookieStaysWithItsOrigin)
{
    // A second server is another origin because it listens on its own port.
    TestServer other;
    Reply first = Reply::redirect("/second", 307);
    first.headers.insert("Set-Cookie", "session=secret");
    server.script("/first", first);
    server.script("/second", Reply::redirect(other.url("/third")));
    other.script("/third", Reply::ok("done"));
    // Status 307 keeps the method and body on the way to /second. The header is spelt oddly to
    // show that the cookie is recognised in any case when the origin changes.
    send(server.url("/first"), {{"data", "body"}, {"header", QVariantMap{{"cOOkie", "me"}}}}, Method::Post);

    EXPECT_EQ(replies.next(), "done");
    // Just the caller's cookie arrives: the one set by the first reply is not added.
    EXPECT_EQ(server.requests("/second").value(0).headers.value("cookie"), "me");
    EXPECT_EQ(server.requests("/second").value(0).body, "body");
    EXPECT_FALSE(other.requests().value(0).headers.contains("cookie"));
    // The second redirect uses the default status and turns the POST into a GET.
    EXPECT_EQ(other.requests().value(0).method, "GET");
}

TEST_F(Http, APageCannotSmuggleLinesIntoTheHeaders)
{
    // The line break would start a header of its own, so the whole request is refused instead of
    // the value being trimmed.
    send(server.url("/any"), {{"header", QVariantMap{{"X-Note", "a\r\nCookie: forged"}}}});
    EXPECT_EQ(failures.next().failKind, FailKind::InvalidRequest);
}

TEST_F(Http, AStreamDeliversWholeLinesAsTheyArrive)
{
    // The pause falls inside the two bytes of the umlaut.
    server.script("/stream", Reply::ok("one\r\nzwölf\n\nlast").heldAfter(8));
    Calls<QStringList> batches;
    Calls<> finished;
    httpPostStream(server.url("/stream"), {}, {}, BodyKind::Json, batches.callback(), finished.callback(), {});

    // The finished line is delivered while the rest is still held back. Both line endings count,
    // the empty line is skipped, and "last" comes through at the end of the stream although no
    // line break follows it.
    EXPECT_EQ(batches.next(), QStringList{"one"});
    server.release();
    finished.take();
    EXPECT_EQ(batches.next(), QStringList{"zwölf"});
    EXPECT_EQ(batches.next(), QStringList{"last"});
}

TEST_F(Http, QuittingLetsGoOfPendingCallbacks)
{
    server.script("/slow", Reply::stall());
    // Callbacks hold copies of the token, so a count of 1 at the end proves that they were
    // destroyed and not merely left uncalled.
    const auto token = std::make_shared<int>();
    httpGet(
        server.url("/slow"), {}, [token](const QByteArray &) {}, failures.callback());

    host.announceQuit();
    // Nor does a companion that is first used now take any on.
    downloadUrlToFile(
        server.url("/slow"), host.dataDir() + "/late", [token](const QString &) {}, failures.callback());
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_TRUE(failures.isEmpty());
}

} // namespace

/*
 * Checks that accepted replies are kept in local storage and served again without a request, and
 * that refused, expired, unreadable or empty ones are not. The fixture scripts one page on the
 * test server, and isHit counts a reply as a hit when it has arrived before the request call
 * returns. The tests steer the cache through what the callback returns, through entries written
 * directly and through the path the storage is opened on.
 */
#include "dizaver/kxlocalstorage.h"
#include "services/network/cachedrequests.h"
#include "services/network/responsecache.h"
#include "services/paths/datafolders.h"
#include "servicetest.h"

#include <QDateTime>

namespace {

class ResponseCache : public ServiceTest
{
protected:
    ResponseCache() { server.script("/page", Reply::ok("größe")); }

    /// Asks for the page, by POST under the key or by GET under its address, and tells whether the answer came from
    /// the cache.
    bool isHit(bool accept = true)
    {
        Calls<QByteArray> replies;
        const auto onReply = [&](const QByteArray &body) {
            replies.callback()(body);
            return accept;
        };
        if (isGet)
            cachedGetByUrl(server.url("/page"), onReply, {});
        else
            cachedPostRequest(server.url("/page"), {}, {}, key, responseTtlSeconds, onReply, {});
        // Read before next(), which waits for the callback and would make a network reply look
        // like a cached one.
        const bool isImmediate = !replies.isEmpty();
        EXPECT_EQ(replies.next(), "größe");
        return isImmediate;
    }

    const QString key = "it's a key";
    bool isGet = false;
};

TEST_F(ResponseCache, KeepsOnlyAcceptedRepliesAndOutlastsItsConnection)
{
    // The server counts across both rounds: POST asks twice, for the refused and the accepted
    // reply, and GET adds two more, making 4.
    for (const bool get : {false, true}) {
        SCOPED_TRACE(get ? "GET" : "POST");
        isGet = get;
        EXPECT_FALSE(isHit(false));
        EXPECT_FALSE(isHit());
        // Refusing a reply that came from the cache does not drop it, as the hit after reopening
        // shows.
        EXPECT_TRUE(isHit(false));

        localStorage()->init(localStorageDbPath());
        EXPECT_TRUE(isHit());
        EXPECT_EQ(server.count("/page"), get ? 4 : 2);
    }
    EXPECT_TRUE(QFile::exists(host.dataDir() + "/onlinechart/localstorage.db"));

    // A GET by address is kept under the address, for fifteen minutes.
    QString value;
    QString expiry;
    ASSERT_TRUE(localStorage()->webStorageGet(server.url("/page"), value, expiry));
    EXPECT_NEAR(expiry.toLongLong() - QDateTime::currentSecsSinceEpoch(), responseTtlSeconds, 5);
}

TEST_F(ResponseCache, DeadUnreadableAndEmptyEntriesAreMisses)
{
    storeCachedResponse(key, "stale", 0);
    // The miss stores the fresh reply under the same key, so the next step overwrites a good entry
    // with a bad one.
    EXPECT_FALSE(isHit());
    localStorage()->webStorageAdd(key, "stale", "soon");
    EXPECT_FALSE(isHit());
    storeCachedResponse(key, {}, responseTtlSeconds);
    EXPECT_FALSE(isHit());
}

TEST_F(ResponseCache, ACorruptFileIsAMissAndThenReplaced)
{
    const QString path = dataDir() + "/corrupt.db";
    putFile(path, QByteArray(8192, 'x'));
    localStorage()->init(path);
    EXPECT_FALSE(isHit());
    EXPECT_TRUE(isHit());
}

TEST_F(ResponseCache, AFileThatCannotBeWrittenIsOnlyAMiss)
{
    // A folder in the file's place stops the superuser too, which permissions would not.
    localStorage()->init(dataDir());
    EXPECT_FALSE(isHit());
    EXPECT_FALSE(isHit());
}

TEST_F(ResponseCache, AStreamIsKeptOnlyWhenEveryBatchWasAccepted)
{
    server.script("/stream", Reply::ok("a\nb\n").heldAfter(2));
    Calls<QStringList> batches;
    Calls<> finished;
    const auto start = [&](const QString &rejected) {
        // rejected is copied because the callback runs after start has returned.
        const auto onLines = [&, rejected](const QStringList &lines) {
            batches.callback()(lines);
            return !lines.contains(rejected);
        };
        postStreamWithCache(server.url("/stream"), {}, {}, key, responseTtlSeconds, onLines, finished.callback(), {});
    };
    // In the first round "a" is refused and "b" accepted, so nothing is kept and the second round
    // asks the server again.
    for (const char *rejected : {"a", "none"}) {
        start(rejected);
        EXPECT_EQ(batches.next(), QStringList{"a"});
        server.release();
        EXPECT_EQ(batches.next(), QStringList{"b"});
        finished.take();
    }

    start("none");
    // Nothing waits here: a kept stream is replayed during the call, with both lines in one batch.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(batches.next(), (QStringList{"a", "b"}));
    EXPECT_EQ(server.count("/stream"), 2);

    // Nor is a stream without a line.
    finished.clear();
    server.script("/silent", Reply::ok({}));
    for (int round = 0; round < 2; ++round) {
        postStreamWithCache(server.url("/silent"), {}, {}, "silent", responseTtlSeconds,
                            [](const QStringList &) { return true; }, finished.callback(), {});
        finished.take();
    }
    EXPECT_EQ(server.count("/silent"), 2);
}

TEST(ParamsToken, IsTheDigestOfTheUnion)
{
    EXPECT_EQ(paramsToken({{}, {}}), "");
    EXPECT_EQ(paramsToken({{{"b", 2}}, {{"a", 1}}}), "4acc71e0547112eb432f0a36fb1924c4a738cb49");
}

} // namespace

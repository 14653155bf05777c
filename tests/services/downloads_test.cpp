/*
 * Tests downloads from the request's JSON form up to the files on disk. The fixture asks for files
 * from a scripted server and collects successes, failures and progress in queues, whose next()
 * delivers the following result. Requests can also be inspected as the host's downloader received
 * them. Most checks concern what happens to a file that is incomplete, damaged, already there or
 * requested twice, and the last test adds the store that is asked for a template's address first.
 */
#include "dizaver/jsonhelper.h"
#include "services/companions/modules.h"
#include "services/network/downloadrequestmap.h"
#include "services/network/downloads.h"
#include "services/network/http.h"
#include "services/paths/datafolders.h"
#include "services/store/krecommendinfo.h"
#include "servicetest.h"
#include "standin/host/network/receiveddownloads.h"

#include <QCryptographicHash>

using namespace ktilboresnetwork;

namespace {

QString md5Of(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
}

TEST(DownloadRequest, SurvivesItsJsonFormWithAll64Bits)
{
    DownloadRequestInfo request;
    // Fields absent from the JSON take the values of a fresh request, whose option is therefore 1.
    EXPECT_EQ(downloadRequestFromJson(R"({"methodInfo": {"option": 1}})"), request);

    request.resourceKey = "chart";
    // Both numbers lie outside the signed 32-bit range, which ends at 2147483647, and 2^53 + 1
    // below is the first whole number that a double cannot hold.
    request.commonArgs.platform = 3'000'000'000;
    request.commonArgs.mb_app = -3'000'000'000;
    request.resourceArgs.resSize = (1LL << 53) + 1;
    request.resourceArgs.urls = QStringList{"a", "b"};
    request.resourceArgs.extra = {{"file_type", 7}};
    request.saveArgs.bCacheMd5Check = true;
    request.status.progress = 40;
    EXPECT_EQ(downloadRequestFromJson(JsonHelper::variantMapSerialize(downloadRequestToMap(request))), request);
}

TEST(DownloadsWithoutDownloader, FailOnALaterTurn)
{
    TestHost host({.missing = {"ktilboresnetwork"}});
    Failures failures;
    // Without callbacks the failure has nobody to go to, and the call must still be harmless.
    downloadUrlToFile("http://127.0.0.1/a.png", imageDir() + "a.png", {}, {});
    downloadUrlToFile("http://127.0.0.1/a.png", imageDir() + "a.png", {}, failures.callback());
    // Nothing has arrived when the call returns; the failure comes only once events are processed.
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(failures.next().failKind, FailKind::CompanionMissing);
}

class Downloads : public ServiceTest
{
protected:
    void download(const QStringList &paths)
    {
        QStringList urls;
        for (const QString &path : paths)
            urls.append(server.url(path));
        // The checksum and size are those of content, whatever the server sends. The sum is passed
        // in upper case although md5Of gives lower case, so the comparison must ignore case.
        downloadResourceWithMd5(urls, target, "key", md5Of(content).toUpper(), content.size(), files.callback(),
                                failures.callback(), progress.callback());
    }

    const QByteArray content = "0123456789";
    const QString target = crtxCachePath("7");
    Calls<QString> files;
    Calls<int> progress;
};

TEST_F(Downloads, FallThroughBadAddressesAndLeaveNothingBehind)
{
    // Each address fails in its own way: the transfer breaks off, 4 bytes come instead of 10, the
    // length fits but the checksum does not, and the last has no scripted reply.
    server.script("/f/cut", Reply::cut(content));
    server.script("/f/short", Reply::ok("0123"));
    server.script("/f/other", Reply::ok("9876543210"));
    server.script("/f/good", Reply::ok(content));
    const QStringList bad{"/f/cut", "/f/short", "/f/other", "/f/missing"};

    download(bad);
    const DownloadRequestInfo asked = standin::ReceivedDownloads::latest().constLast();
    EXPECT_EQ(std::tuple(asked.commonArgs.plgName, asked.commonArgs.plgVer, asked.methodInfo.option),
              std::tuple("plotbay", moduleFileVersion(addinAddress()), 5));
    EXPECT_EQ(std::tuple(asked.resourceArgs.downloadKey, asked.resourceArgs.resSize, asked.saveArgs.bCacheMd5Check),
              std::tuple("key", content.size(), true));
    // Four bad addresses give one failure, which describes the last one tried.
    const KDownloadErrorInfo failure = failures.next();
    EXPECT_EQ(failure.statusCode, 404);
    EXPECT_EQ(failure.url, server.url("/f/missing"));
    // Hidden files are listed too, so a leftover partial file would be noticed.
    EXPECT_EQ(QDir(cacheDir()).entryList(QDir::Files | QDir::Hidden), QStringList());

    download(bad + QStringList{"/f/good"});
    EXPECT_EQ(files.next(), target);
    EXPECT_EQ(contentOf(target), content);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Downloads, ShareATransferReportProgressAndLandOnlyWhenWhole)
{
    // The server stops after 4 of 10 bytes, hence the progress of 40 while nothing is visible at
    // the target yet.
    server.script("/f/file", Reply::ok(content).heldAfter(4));
    download({"/f/file"});
    EXPECT_EQ(progress.next(), 40);
    EXPECT_FALSE(QFile::exists(target));

    // This must come before the release, while the first transfer is still running: both callers
    // are answered from one request.
    download({"/f/file"});
    server.release();
    EXPECT_EQ(files.next(), target);
    EXPECT_EQ(files.next(), target);
    EXPECT_EQ(progress.next(), 100);
    EXPECT_EQ(server.count("/f/*"), 1);
}

TEST_F(Downloads, RunSideBySide)
{
    server.script("/f/slow.png", Reply::stall());
    server.script("/f/quick.png", Reply::ok(content));
    for (const char *path : {"/f/slow.png", "/f/quick.png"})
        downloadToFolder(server.url(path), imageDir(), files.callback(), {});
    EXPECT_EQ(files.next(), imageDir() + "quick.png");
}

TEST_F(Downloads, ReuseAGoodFileAndReplaceADamagedOne)
{
    server.script("/f/file", Reply::ok(content));
    putFile(target, content);
    download({"/f/file"});
    // Even when the file on disk will do, the callback comes on a later turn.
    EXPECT_TRUE(files.isEmpty()) << "answered before returning";
    EXPECT_EQ(files.next(), target);
    EXPECT_EQ(server.count("/f/*"), 0);

    // The length is unchanged and only the first character differs, so the checksum alone reveals
    // the damage.
    putFile(target, "x123456789");
    download({"/f/file"});
    EXPECT_EQ(contentOf(files.next()), content);
}

TEST_F(Downloads, IntoAFolderAnswerAtOnceForAFileButNeverForTheFolder)
{
    server.script("/f/*", Reply::ok(content));
    // The query is part of the file name. No checksum is given here, so old content is accepted,
    // and the answer comes before the call returns.
    putFile(imageDir() + "a.png?v=1", "old");
    downloadToFolder(server.url("/f/a.png?v=1"), imageDir(), files.callback(), {});
    EXPECT_EQ(files.size(), 1);

    // An address that ends in a slash leaves no file name, which fails as a storage error although
    // the folder exists.
    downloadToFolder(server.url("/f/"), imageDir(), files.callback(), failures.callback());
    EXPECT_EQ(failures.next().failKind, FailKind::Storage);
    EXPECT_EQ(files.size(), 1);
}

TEST_F(Downloads, OfATemplateAskTheStoreAndStayInTheCacheFolder)
{
    server.script("/f/file", Reply::ok(content));
    server.script("/download/v1/resource",
                  Reply::data({{"url", server.url("/f/file")}, {"md5", md5Of(content)}, {"third_id", "t"}}));
    const struct
    {
        int type, subKind;
        bool saveToFile;
        QString key, path;
        int token;
    } rows[] = {
        {KRecommendInfo::Chart, 0, true, "chart", cacheDir() + "..%2Fx&y.crtx", 4},
        {KRecommendInfo::WebChart, 0, true, "webchart", cacheDir() + "..%2Fx&y.json", 4},
        {KRecommendInfo::DynamicChart, 0, true, "dychart", {}, 2},
        {KRecommendInfo::DynamicChart, KRecommendInfo::mapSubKind, true, "dychart", {}, 1},
        {KRecommendInfo::Chart, 0, false, "chart", {}, 4},
    };
    Calls<QString, DownloadSuccessInfo> successes;
    Calls<QString, DownloadFailInfo> refusals;
    KRecommendInfo info;
    // The slash must not lead out of the cache folder: it becomes %2F in the file name, and in the
    // store's query the ampersand is encoded as well.
    info.id = "../x&y";
    info.fileType = 3;
    for (const auto &row : rows) {
        info.type = row.type;
        info.subKind = row.subKind;
        downloadChartResource(info, "dk", row.saveToFile, successes.callback(), {});
        // The order is already with the downloader when the call returns, before the result is
        // awaited.
        const DownloadRequestInfo order = standin::ReceivedDownloads::latest().constLast();
        EXPECT_EQ(std::tuple(order.resourceArgs.id, order.resourceArgs.downloadKey, order.resourceArgs.extra),
                  std::tuple("../x&y", "dk", QVariantMap{{"file_type", 3}, {"download_key", "dk"}}));
        EXPECT_EQ(order.saveArgs.bCacheMd5Check, row.type == KRecommendInfo::Chart);
        const CommonArgs asked = order.commonArgs;
        EXPECT_EQ(asked.tokenDownload, row.token) << row.type << "/" << row.subKind;
        EXPECT_EQ(std::tuple(asked.client_type, asked.channel, asked.sub_channel, asked.component),
                  std::tuple("chart", "newest_0_resourcebtn", "pc_tilbo_chart", "qel"));
        EXPECT_EQ(asked.rmsp, moduleRmsp());
        const DownloadSuccessInfo success = successes.next<1>();
        EXPECT_EQ(success.filePath, row.path);
        EXPECT_EQ(success.details["third_id"], "t");
        const TestServer::Request request = server.requests("/download/*").constLast();
        EXPECT_EQ(request.url.query(), "resource_key=" + row.key + "&id=..%2Fx%26y");
        EXPECT_EQ(request.headers["cookie"], "plotbay_user=ann");
    }
    // Only the first two rows save a file and so fetch it; the other three succeed with the
    // store's answer and an empty path.
    EXPECT_EQ(server.count("/f/file"), 2);

    // This reply replaces the one scripted above, and the store's message reaches the caller as
    // the failure's detail.
    server.script("/download/v1/resource", Reply::json({{"result", "error"}, {"msg", "sold out"}}));
    downloadChartResource(info, {}, true, successes.callback(), refusals.callback());
    EXPECT_EQ(refusals.next<1>().detail, "sold out");
}

} // namespace

/*
 * Times the frames of scrolling at the end of a list of 2000 templates against those at the end of
 * a list of 48. The rig's server answers the list requests from one page of templates, fetched
 * from the store beforehand, and gives the long list to one chart type and the short one to any
 * other. A run chooses a type, scrolls until the whole list is loaded, visits the stretch to be
 * swept so that its pictures are there, and then times the sweeps.
 */
#include "benchmarks/dialogrig.h"
#include "benchmarks/figures.h"
#include "hullkit/kgalleryview.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>

namespace {

constexpr int Rounds = 7;
constexpr int ShortList = 48;
constexpr int LongList = 2000;

/// The sweep stays this near to the list's end, which the short list has room for.
constexpr int SweepHeight = 900;
// Divides the sweep's height evenly: 900 in steps of 60 makes 15 frames up and 15 down.
constexpr int FrameStep = 60;
constexpr int Sweeps = 5;

QJsonArray firstTemplates(DialogRig &rig)
{
    const QJsonObject body{{"limit", ShortList}, {"filter_info", QJsonObject{{"category_tag", ClusteredColumn}}}};
    QNetworkRequest request(rig.host.storeUrl() + ListPath);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkAccessManager network;
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
    require(waitUntil([reply] { return reply->isFinished(); }), "the store answers");
    const QJsonArray items = QJsonDocument::fromJson(reply->readAll())["data"]["items"].toArray();
    require(items.size() == ShortList, "the store has a page of templates");
    return items;
}

/// The long list repeats the short one and ends with it, so that the two show the same pictures at their ends.
TestServer::Reply listPage(const QJsonArray &templates, const TestServer::Request &request)
{
    const QJsonObject asked = request.json();
    const int total = asked["filter_info"]["category_tag"] == ClusteredColumn ? LongList : ShortList;
    const int offset = asked["offset"].toInt();
    QJsonArray items;
    // The last page stops at the total: from offset 1968 with a limit of 48, it has 32 items.
    for (int index = offset; index < std::min(total, offset + asked["limit"].toInt()); ++index) {
        // Counts back from the end, so the last item of either list is template 47. In the long
        // list, index 0 gets template 16; in the short one, each index gets the template of the
        // same number.
        QJsonObject item = templates[ShortList - 1 - (total - 1 - index) % ShortList].toObject();
        // Repeated templates would share an id, so each gets one from its place in the list.
        item["id"] = index + 1;
        items.append(item);
    }
    return TestServer::Reply::data({{"total", total}, {"items", items}});
}

void sweepUpAndDown(QScrollBar *bar)
{
    // Negative distances scroll up and the rest scroll down, in equal number, so the bar ends
    // where it began. It needs SweepHeight of room above it.
    for (int distance = -SweepHeight; distance < SweepHeight; distance += FrameStep) {
        bar->setValue(bar->value() + (distance < 0 ? -FrameStep : FrameStep));
        QCoreApplication::processEvents();
    }
}

double frameAtEnd(DialogRig &rig, const char *typeKey, int templateCount)
{
    rig.chooseType(typeKey);
    const ChartGallery gallery = rig.gallery();
    QScrollBar *bar = gallery.scrollBar();
    const auto pageOn = [&] {
        drainEvents();
        // The maximum grows with the list, so each try jumps to the new end, until the grid has
        // more cells than there are templates.
        bar->setValue(bar->maximum());
        return gallery.grid()->itemCount() > templateCount;
    };
    require(waitUntil(pageOn) && gallery.waitForTemplates(templateCount), "scrolling loads the whole list");
    waitForStillScreen();
    require(bar->maximum() >= SweepHeight, "there is room to scroll");

    // Whatever the sweep brings into view is loaded beforehand.
    for (const int above : {SweepHeight, SweepHeight / 2, 0}) {
        // The last of these positions is the very end, where the sweeps have to start.
        bar->setValue(bar->maximum() - above);
        rig.settle();
    }
    rig.host.clearEvents();

    const double time = millisecondsOf([bar] {
        for (int sweep = 0; sweep < Sweeps; ++sweep)
            sweepUpAndDown(bar);
    });
    // 5 sweeps of 2 times 15 steps make 150 frames to divide by.
    return time / (Sweeps * 2.0 * SweepHeight / FrameStep);
}

} // namespace

Samples scrollFrame()
{
    DialogRig rig;
    const TestServer::Handler lists = std::bind_front(listPage, firstTemplates(rig));
    // The handler may be captured by reference, because use() returns only after the function has
    // run.
    rig.server.use([&](TestServer &front) { front.script(ListPath, lists); });
    rig.open(StackedColumn);
    return interleave(
        Rounds, [&] { return frameAtEnd(rig, ClusteredColumn, LongList); },
        [&] { return frameAtEnd(rig, StackedColumn, ShortList); });
}

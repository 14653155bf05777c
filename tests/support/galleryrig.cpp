#include "support/galleryrig.h"

#include "standin/host/document/document.h"
#include "support/pointer.h"

#include <QAbstractButton>
#include <QCursor>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace {

TestHost::Setup withStoreBehind(const TestServer &server, TestHost::Setup setup)
{
    setup.store = true;
    setup.settings.insert("domains/tilboapiorv", server.url());
    // A busy machine, or a reply that the test holds back, must not pass for a stalled store.
    setup.settings.insert("common/minimumTimeout", patientTimeout);
    return setup;
}

} // namespace

GalleryRig::GalleryRig(TestHost::Setup setup)
    : host(withStoreBehind(server, std::move(setup)))
{
    server.forwardTo(host.storeUrl());
}

GalleryRig::GalleryRig(TestHost::Setup setup, const std::function<void(TestServer &)> &beforeStart)
    : host((beforeStart(server), withStoreBehind(server, std::move(setup))))
{
    server.forwardTo(host.storeUrl());
}

ChartGallery GalleryRig::open()
{
    dialog = openInsertChart(host);
    return ChartGallery(dialog);
}

ChartGallery GalleryRig::openLoaded()
{
    const ChartGallery gallery = open();
    EXPECT_TRUE(gallery.waitForTemplates(pageSize));
    return gallery;
}

ChartGallery GalleryRig::openScene()
{
    open();
    pickScene(dialog);
    return ChartGallery(dialog, "KxChartSceneGalleryView");
}

ChartGallery GalleryRig::openMaps()
{
    open();
    clickNamed(dialog, "globalOperationNavBtn#Map");
    return ChartGallery(dialog, "KxChartOperationGalleryView");
}

QWidget *GalleryRig::openCustomMap()
{
    // The popup opens for the active window only, and stays for as long as the cursor does.
    dialog->activateWindow();
    EXPECT_TRUE(waitUntil([this] { return dialog->isActiveWindow(); }));
    const QWidget *button = waitForVisible(dialog, "newmap");
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    clickNamed(dialog, "newmap");
    return waitForVisible(dialog, "KxOnlineNewMapPopupWidget");
}

void GalleryRig::chooseFilter(const QString &text)
{
    for (QAbstractButton *choice : waitForVisible(dialog, "screen_paymenttype")->findChildren<QAbstractButton *>()) {
        if (choice->text() == text)
            clickPointer(choice, choice->rect().center());
    }
}

bool GalleryRig::waitForClose() const
{
    return waitUntil([this] { return !isOpen(); });
}

QWidget *GalleryRig::waitForToast(const QString &text) const
{
    QWidget *toast = nullptr;
    const auto isShown = [&] {
        toast = findVisible(dialog, "KLiteToastWidget");
        return toast && std::ranges::any_of(toast->findChildren<QLabel *>(), [&](auto *label) {
                   return label->text() == text;
               });
    };
    return waitUntil(isShown) ? toast : nullptr;
}

bool GalleryRig::waitForRequests(const QString &path, int count) const
{
    return waitUntil([&] { return server.count(path) >= count; });
}

void GalleryRig::settle() const
{
    // A template takes two requests, so whatever was on its way has arrived after three of our own.
    QNetworkAccessManager network;
    for (int trip = 0; trip < 3; ++trip) {
        const QNetworkReply *reply = network.get(QNetworkRequest(server.url("/config/v1/remote")));
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    }
    drainEvents();
}

int GalleryRig::chartCount()
{
    int count = 0;
    for (const standin::Page &page : document().pages())
        count +=
            std::ranges::count_if(page.shapes, [](const standin::Shape &shape) { return shape.chart.has_value(); });
    return count;
}

QString GalleryRig::selectedChartTag()
{
    const standin::Shape *shape = document().selectedShape();
    const QByteArray json = shape ? QByteArray::fromHex(shape->description.toLatin1()) : QByteArray();
    return QJsonDocument::fromJson(json)["chartResId"].toString();
}

QStringList GalleryRig::clickValues(const QString &field) const
{
    drainEvents();
    QStringList values;
    for (const TestHost::Event &event : host.events("tilbo_chart_click")) {
        if (event.fields.contains(field))
            values << event.fields[field];
    }
    return values;
}

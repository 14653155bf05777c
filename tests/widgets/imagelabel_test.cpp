/*
 * Checks an image label that shows a local file, downloads a missing one, or falls back to its
 * loading and failure pages. The tests write real or damaged image bytes to the host's data
 * directory, or script them on a local test server, then look at the current page, the recorded
 * load outcomes and the pixels drawn. Local files are expected to settle before the call returns,
 * while downloads need waiting.
 */
#include "support/testhost.h"
#include "support/testserver.h"
#include "widgets/controls/ktilboimagelabel.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

using Page = KTilboImageLabel::Page;
using Reply = TestServer::Reply;

// QImage::save opens the closed buffer itself. A format that cannot be written leaves the result
// empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QImage plain(const QColor &color)
{
    // Twice as wide as tall, so in the 120 pixel label it fills the width and is 60 high; the
    // tests sample the label's centre.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Does not compress, so that half of its file is more than the header.
QImage noise()
{
    QImage image(80, 40, QImage::Format_RGB32);
    // A 32-bit format has no padding at the row ends, so width times height words fill the image
    // exactly. The fixed seed gives the same bytes on each run.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(image.bits()), image.width() * image.height());
    return image;
}

const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///yH5BAAAAAAALAAAAAABAAEAAAICRAEAOw==");
const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"><path d="M0 0h2v1H0z"/></svg>)";

class ImageLabel : public testing::Test
{
protected:
    ImageLabel()
    {
        label.setFixedSize(120, 120);
        label.show();
    }

    QString path(const QString &name) const { return host.dataDir() + '/' + name; }

    // Closing the file before setImage makes sure the bytes are on disk. A failed ASSERT leaves
    // this helper only, not the test that called it.
    void showFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        label.setImage({}, path(name));
    }

    // Empties the spy as well, so the next check sees new outcomes only.
    QList<bool> takeOutcomes()
    {
        QList<bool> outcomes;
        while (!loads.isEmpty())
            outcomes.append(loads.takeFirst().first().toBool());
        return outcomes;
    }

    // The search stops at direct children, so that labels nested deeper in the widget are not
    // mistaken for the picture.
    QLabel *picture() const { return label.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly); }
    QColor colorAt(int x, int y) { return label.grab().toImage().pixelColor(x, y); }

    TestHost host;
    TestServer server;
    KTilboImageLabel label;
    // Has to follow label, whose address it needs when it is constructed.
    QSignalSpy loads{&label, &KTilboImageLabel::imageLoad};
};

TEST_F(ImageLabel, FitsStillPicturesAndPlaysGifsSilently)
{
    const std::pair<QString, QByteArray> stills[] = {
        {"a.png", encoded(noise(), "png")}, {"a.jpg", encoded(noise(), "jpg")}, {"a.SVG", svg}};
    // The upper-case suffix in this list and in the GIF below must be recognised too. 80 by 40 and
    // the 2 by 1 view box both scale to 120 by 60.
    for (const auto &[name, bytes] : stills) {
        SCOPED_TRACE(name.toStdString());
        showFile(name, bytes);
        EXPECT_EQ(takeOutcomes(), QList{true});
        EXPECT_EQ(picture()->pixmap(Qt::ReturnByValue).size(), QSize(120, 60));
    }

    // Leaves the picture page first, so that the check below proves the GIF brought it back.
    label.showLoading();
    showFile("a.GIF", gif);
    EXPECT_EQ(label.currentPage(), Page::Picture);
    ASSERT_TRUE(picture()->movie());
    EXPECT_EQ(colorAt(60, 60), Qt::red);
    // A GIF that plays emits no outcome, unlike a still picture.
    EXPECT_TRUE(loads.isEmpty());
}

TEST_F(ImageLabel, DamagedFilesEndOnTheFailurePage)
{
    const auto half = [](const QByteArray &bytes) { return bytes.left(bytes.size() / 2); };
    const QByteArray html = "<html>Not found</html>";
    // Covers cut, empty and foreign content. The last entry is a valid PNG under an SVG name and
    // still has to fail.
    const std::pair<QString, QByteArray> files[] = {
        {"cut.png", half(encoded(noise(), "png"))},
        {"cut.jpg", half(encoded(noise(), "jpg"))},
        {"cut.gif", gif.chopped(3)},
        {"cut.svg", half(svg)},
        {"empty.png", {}},
        {"empty.gif", {}},
        {"empty.svg", {}},
        {"page.png", html},
        {"page.gif", html},
        {"png.svg", encoded(noise(), "png")},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        // The previous round ended on the failure page, so the page is changed before the next
        // file is tried.
        label.showLoading();
        showFile(name, bytes);
        EXPECT_EQ(label.currentPage(), Page::Failure);
        EXPECT_EQ(takeOutcomes(), QList{false});
    }
}

TEST_F(ImageLabel, DownloadsAMissingFileAndReportsAFailure)
{
    server.script("/red.png", Reply::ok(encoded(plain(Qt::red), "png")));
    label.setImage(server.url("/red.png"), path("red.png"));
    EXPECT_EQ(label.currentPage(), Page::Loading);
    ASSERT_TRUE(waitUntil([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(takeOutcomes(), QList{true});
    EXPECT_EQ(colorAt(60, 60), Qt::red);

    // No reply is scripted for this address, so the download has to fail.
    label.setImage(server.url("/missing.png"), path("missing.png"));
    ASSERT_TRUE(waitUntil([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(takeOutcomes(), QList{false});
    EXPECT_EQ(label.currentPage(), Page::Failure);
}

TEST_F(ImageLabel, OnlyTheLatestRequestChangesIt)
{
    // Each entry is a newer request and the page it must leave in place when the older download
    // finally ends.
    const std::pair<std::function<void()>, Page> newerRequests[] = {
        {[&] { showFile("blue.png", encoded(plain(Qt::blue), "png")); }, Page::Picture},
        {[&] { label.setPixmap(QPixmap::fromImage(plain(Qt::blue))); }, Page::Picture},
        {[&] { label.showLoading(); }, Page::Loading},
    };
    int round = 0;
    for (const Reply &late : {Reply::ok(encoded(plain(Qt::red), "png")), Reply::status(404)}) {
        for (const auto &[request, page] : newerRequests) {
            // A new name per round keeps a file saved in one round from answering the request of
            // another.
            const QString name = QString("late%1.png").arg(++round);
            SCOPED_TRACE(name.toStdString());
            server.script('/' + name, late);
            label.setImage(server.url('/' + name), path(name));
            request();
            // Drops the outcome of the newer request itself, so anything recorded later comes from
            // the old one.
            loads.clear();

            // Another label, which asks later for the same address, tells when the answer has come.
            ASSERT_TRUE(waitUntil([&] { return server.count('/' + name) > 0; }));
            KTilboImageLabel witness;
            witness.setImage(server.url('/' + name), path("witness-" + name));
            ASSERT_TRUE(waitUntil([&] {
                // After a good reply the first label's file must have been saved too; a 404 leaves
                // no file to wait for.
                return witness.currentPage() != Page::Loading && (late.code != 200 || QFile::exists(path(name)));
            }));
            drainEvents();

            EXPECT_TRUE(loads.isEmpty());
            EXPECT_EQ(label.currentPage(), page);
            EXPECT_NE(colorAt(60, 60), Qt::red);
        }
    }
}

TEST_F(ImageLabel, MayBeDeletedDuringItsDownload)
{
    server.script("/red.png", Reply::ok(encoded(plain(Qt::red), "png")));
    // The temporary owner dies at the end of this statement, so the label is gone before the
    // answer arrives. The file must still be saved.
    std::make_unique<KTilboImageLabel>()->setImage(server.url("/red.png"), path("red.png"));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(path("red.png")); }));
    drainEvents();
}

TEST_F(ImageLabel, RoundsThePictureAndThePlaceholders)
{
    QPixmap square(10, 10);
    square.fill(Qt::red);
    label.setPixmap(square);
    label.setBorderRadius(0);
    EXPECT_EQ(colorAt(1, 1), Qt::red);
    // With a radius of 20 the arc's centre is at (20, 20), and the pixel at (1, 1) is about 26
    // away, so it falls outside the rounded corner.
    label.setBorderRadius(20);
    EXPECT_NE(colorAt(1, 1), Qt::red);

    label.setPlaceholderColor(Qt::green);
    label.showLoading();
    // The top edge at mid-width is clear of the rounded corners, so the placeholder colour shows
    // there.
    EXPECT_EQ(colorAt(60, 3), Qt::green);
    EXPECT_NE(colorAt(1, 1), Qt::green);
}

} // namespace

/*
 * Turns a file or a URL into one of three stacked pages. A file on disk goes straight to
 * loadFile(); otherwise the loading page goes up, and downloadImage() calls loadFile() or
 * showFailed() when the transfer ends. loadFile() turns away truncated files, tries a GIF as a
 * movie and hands the rest to setPixmap(). These paths change the page through showPage(), whose
 * counter makes older downloads lose.
 */
#include "widgets/controls/ktilboimagelabel.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kxapplication.h"
#include "services/network/downloads.h"
#include "widgets/controls/ktilbobusyindicator.h"
#include "widgets/controls/ktilbolabelstyle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStackedLayout>

namespace {

// The layout moves the content under the page, so it is shown and hidden with it. That is why the
// spinner runs only while the loading page is up.
QFrame *createPlaceholderPage(QWidget *parent, QWidget *content)
{
    auto *page = new QFrame(parent);
    page->setFrameShape(QFrame::StyledPanel);
    (new QHBoxLayout(page))->addWidget(content, 0, Qt::AlignCenter);
    return page;
}

QLabel *createFailurePicture(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet("background: transparent");
    if (const auto *application = KxApplication::instance())
        label->setPixmap(
            application->loadIcon("placeholder_photofailure_100").pixmap(KLiteStyle::dpiScaledSize(100, 100)));
    return label;
}

/// Qt rejects a PNG or SVG that has lost its end, but passes off half a JPEG or GIF as the picture.
bool isCutShort(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened is not called cut short; the later attempt to load it decides.
    if (!file.open(QIODevice::ReadOnly))
        return false;

    constexpr char jpegStart[] = "\xFF\xD8";
    constexpr char jpegScan[] = "\xFF\xDA";
    constexpr char jpegEnd[] = "\xFF\xD9";
    // Peeking leaves the read position at the start, so readAll() below still returns the whole
    // file.
    if (file.peek(2) == jpegStart) {
        const QByteArray bytes = file.readAll();
        // An embedded thumbnail has an end marker of its own, so the last end must follow the last
        // scan. With a thumbnail ending at 300 and the last scan at 600, 300 < 600 means the file
        // is cut short. If neither marker is found, both are -1 and the file passes.
        return bytes.lastIndexOf(jpegEnd) < bytes.lastIndexOf(jpegScan);
    }

    // A GIF ends with an empty block and a semicolon; some writers pad it.
    constexpr int gifTailSize = 16;
    // The length of 2 is needed because the text begins with a zero byte, which would otherwise
    // end it.
    if (file.peek(4) == "GIF8")
        return !file.readAll().right(gifTailSize).contains(QByteArray("\0;", 2));
    return false;
}

} // namespace

KTilboImageLabel::KTilboImageLabel(QWidget *parent)
    : QWidget(parent)
    , m_picture(new QLabel(this))
    , m_spinner(new KTilboBusyIndicator(this))
    , m_loadingPage(createPlaceholderPage(this, m_spinner))
    , m_failurePage(createPlaceholderPage(this, createFailurePicture(this)))
    , m_pages(new QStackedLayout(this))
{
    m_picture->setAlignment(Qt::AlignCenter);
    // The pages must be added in the order of the Page values, which serve as layout indexes.
    m_pages->addWidget(m_picture);
    m_pages->addWidget(m_loadingPage);
    m_pages->addWidget(m_failurePage);
}

void KTilboImageLabel::setImage(const QString &url, const QString &localPath)
{
    if (QFileInfo(localPath).isFile())
        return loadFile(localPath);

    // This has to come before the download, which remembers the generation that showLoading() has
    // just advanced.
    showLoading();
    downloadImage(url, localPath);
}

void KTilboImageLabel::setPixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return showFailed();

    // Pixmaps are measured in device pixels: at a ratio of 2, a label of 100 by 100 gets a picture
    // fitted into 200 by 200. The fit uses the label's size at the time of the call.
    m_picture->setPixmap(
        pixmap.scaled(size() * pixmap.devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    showPage(Page::Picture);
    emit imageLoad(true);
}

void KTilboImageLabel::showLoading()
{
    showPage(Page::Loading);
}

void KTilboImageLabel::showFailed()
{
    showPage(Page::Failure);
    emit imageLoad(false);
}

KTilboImageLabel::Page KTilboImageLabel::currentPage() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

void KTilboImageLabel::setPlaceholderColor(const QColor &color)
{
    for (QFrame *page : {m_loadingPage, m_failurePage}) {
        page->setProperty("border-color", color);
        page->setProperty("background-color", color);
    }
}

void KTilboImageLabel::setBorderRadius(int radius)
{
    if (!m_labelStyle) {
        m_labelStyle = new KTilboLabelStyle;
        // A widget does not take ownership of its style, so the label is made its parent to have
        // it deleted.
        m_labelStyle->setParent(this);
        m_picture->setStyle(m_labelStyle);
    }
    m_labelStyle->setRadius(radius);
    for (QFrame *page : {m_loadingPage, m_failurePage})
        page->setProperty(KDrawHelper::Prop_BorderRadius, radius);
}

void KTilboImageLabel::setBusyIndicatorSize(const QSize &size)
{
    m_spinner->setFixedSize(size);
}

void KTilboImageLabel::showPage(Page page)
{
    // Each page change, even to the page already shown, makes the downloads started earlier
    // unwanted.
    ++m_generation;
    m_pages->setCurrentIndex(static_cast<int>(page));
}

void KTilboImageLabel::loadFile(const QString &path)
{
    if (isCutShort(path))
        return showFailed();

    const QString suffix = QFileInfo(path).suffix().toLower();
    // A GIF that cannot play as a movie falls through and is tried as a still picture.
    if (suffix == "gif" && playMovie(path))
        return;
    setPixmap(suffix == "svg" ? QIcon(path).pixmap(size()) : QPixmap(path));
}

bool KTilboImageLabel::playMovie(const QString &path)
{
    if (!m_movie)
        m_movie = new QMovie(this);
    m_movie->stop();
    m_movie->setFileName(path);

    // The first frame is read separately to learn the picture's size, which the movie needs for a
    // scaled size of the right proportions.
    const QImage firstFrame(path);
    m_movie->setScaledSize(firstFrame.size().scaled(size(), Qt::KeepAspectRatio));
    if (firstFrame.isNull() || !m_movie->isValid())
        return false;

    m_picture->setMovie(m_movie);
    m_movie->start();
    showPage(Page::Picture);
    return true;
}

void KTilboImageLabel::downloadImage(const QString &url, const QString &localPath)
{
    // With an empty URL no download starts, and the loading page stays up.
    if (url.isEmpty())
        return;

    // The label may be gone when the transfer ends. The guarded pointer is tested first, and the
    // callbacks touch the label only after this check.
    const auto isWanted = [label = QPointer(this), generation = m_generation] {
        return label && label->m_generation == generation;
    };
    downloadUrlToFile(
        url, localPath,
        [this, isWanted, localPath](const QString &) {
            if (isWanted())
                loadFile(localPath);
        },
        [this, isWanted](const KDownloadErrorInfo &) {
            if (isWanted())
                showFailed();
        });
}

#include "moc_ktilboimagelabel.cpp"

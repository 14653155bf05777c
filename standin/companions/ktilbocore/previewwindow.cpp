#include "standin/companions/ktilbocore/previewwindow.h"

#include "standin/companions/ktilbocore/card.h"
#include "standin/host/network/savefile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

namespace standin {
namespace {

constexpr QSize DefaultWindowSize(374, 275);
constexpr int Margin = 8;
constexpr int MinCaptionHeight = 26;

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *parent, const KTilboPreviewHost &host, const KxCorePreviewConfig &config)
    : KTilboPreviewWindow(parent, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_anchor(host.widget ? host.widget.data() : parent)
    , m_mode(config.mode)
    , m_picture(plainLabel("previewPicture", this))
    , m_title(plainLabel("previewTitle", this))
    , m_id(plainLabel("previewId", this))
{
    setObjectName("corePreviewWindow");
    setAccessibleName(config.ownerName);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(config.windowSize.isEmpty() ? DefaultWindowSize : config.windowSize);
    // What the add-in asked for, as the window has no room to show all of it, for tests to read.
    setProperty("previewMode", config.mode);
    setProperty("pictureSize", config.pictureSize);

    const QSize room = size() - QSize(2 * Margin, Margin + MinCaptionHeight);
    m_picture->setFixedSize(config.pictureSize.isEmpty() ? room : config.pictureSize.boundedTo(room));
    m_picture->setAlignment(Qt::AlignCenter);
    QFont strong = m_title->font();
    strong.setBold(true);
    m_title->setFont(strong);
    m_id->setEnabled(false);

    auto *caption = new QHBoxLayout;
    caption->setContentsMargins(Margin, 0, Margin, 0);
    caption->addWidget(m_title);
    caption->addStretch();
    caption->addWidget(m_id);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, 0);
    column->setSpacing(0);
    column->addWidget(m_picture);
    column->addLayout(caption, 1);

    connect(&m_movie, &QMovie::frameChanged, this, [this] { showPixmap(m_movie.currentPixmap()); });
    if (m_anchor)
        m_anchor->installEventFilter(this);
    if (host.page)
        connect(host.page, &QObject::destroyed, this, &QObject::deleteLater);
}

void PreviewWindow::setTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void PreviewWindow::setPicture(const QPixmap &picture)
{
    stopLoading();
    setProperty("givenPicture", picture.size());
    showPixmap(picture);
    popUp();
}

void PreviewWindow::applyConfig(const KxCorePreviewConfig &config)
{
    stopLoading();
    setProperty("previewOption", config.option);
    m_id->setText(config.option == "V2_default_id_visible" ? config.previewId : QString());
    if (!config.image.isNull() || config.imageUrl.isEmpty())
        showPixmap(QPixmap::fromImage(config.image));
    else if (QFileInfo(config.localPath).isFile())
        showFile(config.localPath);
    else
        download(QUrl(config.imageUrl), config.localPath);
    popUp();
}

bool PreviewWindow::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        hide();
    return false;
}

void PreviewWindow::hideEvent(QHideEvent *)
{
    stopLoading();
}

void PreviewWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCard(painter, *this);
}

void PreviewWindow::stopLoading()
{
    m_movie.stop();
    m_client.dropTransfers();
}

void PreviewWindow::download(const QUrl &url, const QString &path)
{
    m_picture->setText(tr("Loading…"));
    HttpRequest request;
    request.url = url;
    request.isTimeoutRenewed = true;
    HttpHandlers handlers;
    handlers.finished = [this, path](const QByteArray &content) {
        if (!QImage::fromData(content).isNull() && saveFile(path, content))
            showFile(path);
        else
            showPixmap({});
    };
    handlers.failed = [this](const ktilboresnetwork::DownloadFailInfo &) { showPixmap({}); };
    m_client.send(request, std::move(handlers));
}

void PreviewWindow::showFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.format() == "gif") {
        m_movie.setFileName(path);
        m_movie.start();
        return;
    }
    // Read at the size shown, so that a drawing stays sharp.
    reader.setScaledSize(reader.size().scaled(m_picture->size() * devicePixelRatioF(), Qt::KeepAspectRatio));
    showPixmap(QPixmap::fromImageReader(&reader));
}

void PreviewWindow::showPixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        m_picture->setText(tr("No preview"));
        return;
    }
    QPixmap fitted =
        pixmap.scaled(m_picture->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatioF());
    m_picture->setPixmap(fitted);
}

void PreviewWindow::popUp()
{
    if (m_anchor) {
        const QRect anchor(m_anchor->mapToGlobal(QPoint()), m_anchor->size());
        const QRect screen = m_anchor->screen()->availableGeometry();
        const int left = anchor.left() - Margin - width();
        const int right = anchor.right() + Margin;
        const bool goesLeft =
            m_mode == KxCorePreviewConfig::TaskPane ? left >= screen.left() : right + width() > screen.right();
        const int y = qBound(anchor.top(), QCursor::pos().y() - height() / 2, anchor.bottom() - height());
        move(qBound(screen.left(), goesLeft ? left : right, screen.right() - width()),
             qBound(screen.top(), y, screen.bottom() - height()));
    }
    show();
}

} // namespace standin

/*
 * Shows a chart picture with its sub-icons. A store template fetches its files on demand, while a
 * preset gets its image through setImage(). For online items prepareDrawItem() fills the shared
 * caches, starts missing downloads and runs the hover movie, so that drawPreview() only has to
 * read what is there; decoding and the movie download end in statusChanged() to show their result.
 * Clicks follow the sub-icon that the base class marks as hovered.
 */
#include "shell/items/kxchartpreviewitem.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "dizaver/marglet.h"
#include "hullkit/kdrawhelpfunc.h"
#include "plinth/apartment.h"
#include "services/host/theme.h"
#include "services/network/downloads.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "services/util/smallservices.h"
#include "shell/items/itempainting.h"
#include "shell/items/kxchartstaticpreviewer.h"
#include "shell/items/previewcaches.h"
#include "shell/items/svgthumbnail.h"
#include "zorbit/display.h"

#include <QCursor>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int ItemSpacing = 12;
constexpr int SubIconSize = 22;
constexpr QColor SubIconFill(0xFF, 0xFF, 0xFF);
constexpr QColor SubIconHoveredFill(0xF2, 0xF2, 0xF2);
constexpr QColor SubIconPressedFill(0xE6, 0xE6, 0xE6);

QRect glyphRect(const QRect &button)
{
    // At scale 1 the glyph leaves 3 pixels on each side of a sub-icon 22 wide, and 6 in the retry
    // button, which is 28 wide.
    return marglet::calcCenterRect(button, KLiteStyle::dpiScaledSize(16, 16));
}

void drawSubIconButton(QPainter &painter, const QRect &rect, const QIcon &icon, bool hovered)
{
    // A null rect stands for a sub-icon that the item does not have, such as the collect icon of a
    // preset.
    if (rect.isNull())
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(commonThemePaletteColor("qn-box-shadow-extra-small"));
    painter.setBrush(!hovered ? SubIconFill : isLeftButtonPressed() ? SubIconPressedFill : SubIconHoveredFill);
    painter.drawPath(KDrawHelper::getBoundPath(rect, dp(3)));
    painter.restore();
    icon.paint(&painter, glyphRect(rect));
}

// Scales in device pixels, so that the picture stays sharp on a dense screen.
void drawCentered(QPainter &painter, const QRect &rect, const QImage &image, Qt::AspectRatioMode mode)
{
    const qreal ratio = zorbit::devicePixelRatio();
    const QImage scaled = image.scaled(rect.size() * ratio, mode, Qt::SmoothTransformation);
    // The scaled size is in device pixels and is divided back for placing. At ratio 2, an item of
    // 171 x 96 has its picture scaled against 342 x 192 but painted in its own logical size.
    painter.drawImage(marglet::calcCenterRect(rect, scaled.size() / ratio), scaled);
}

} // namespace

KxChartPreviewItem::KxChartPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record, bool online)
    : KxChartItem(model, record)
    , m_onlineFlag(online)
    , m_staticPreviewer(new KxChartStaticPreviewer(this, record.thumbUrl))
{
    setHSpace(dp(ItemSpacing));
    setVSpace(dp(ItemSpacing));
    setSizeHint(KLiteStyle::dpiScaledSize(171, 96));
}

void KxChartPreviewItem::setImage(const QImage &image)
{
    m_presetImage = image;
    emit statusChanged();
}

KxChartPreviewImage *KxChartPreviewItem::thumbnail() const
{
    return m_staticPreviewer->displayImage();
}

bool KxChartPreviewItem::isPreviewReady() const
{
    // isFinished() is also true after a failure, so that case is ruled out separately.
    return m_onlineFlag && thumbnail()->isFinished() && !thumbnail()->isFailed();
}

bool KxChartPreviewItem::isPreviewDrawable() const
{
    // A preset can be drawn once it has an id, even without an image; drawPresetImage() then
    // writes a message. An online item waits until its thumbnail is no longer loading.
    return !recommendInfo().id.isEmpty() && !thumbnail()->isFailed() && !(m_onlineFlag && thumbnail()->isLoading());
}

void KxChartPreviewItem::click()
{
    // While the picture is in the failed state, only the retry button reacts and the item cannot
    // be chosen.
    if (thumbnail()->isFailed()) {
        if (isSubIconHovered(SubIcon::Retry)) {
            // In this order: the end of the load stops the spinner, and may come at once.
            setLoading(true);
            thumbnail()->load(true);
        }
    } else if (isSubIconHovered(SubIcon::Preview)) {
        emit itemPreviewClicked();
    } else if (isSubIconHovered(SubIcon::Collect)) {
        emit itemCollectClicked();
    } else {
        // The hover button ends up here too, as does a click anywhere else on the item.
        emit itemClicked();
    }
}

void KxChartPreviewItem::showTooltip(const QRect &rect)
{
    if (isSubIconHovered(SubIcon::Preview)) {
        QToolTip::showText(QCursor::pos(), KxChartItem::tr("preview"));
    } else if (isSubIconHovered(SubIcon::Collect)) {
        QToolTip::showText(QCursor::pos(),
                           recommendInfo().collected ? KxChartItem::tr("cancel collect") : KxChartItem::tr("collect"));
    } else {
        KxChartItem::showTooltip(rect);
    }
}

void KxChartPreviewItem::prepareDrawItem(QPainter &, const QRect &rect, KGalleryViewType)
{
    // Presets get their image through setImage() and have no files to fetch.
    if (!m_onlineFlag)
        return;

    if (thumbnail()->hasLocalFile())
        loadPreviewFile(thumbnail()->localPath(), rect.size());
    // The owner is asked as well, since it may have work left for this size. Without force a
    // failed thumbnail stays failed, so painting does not repeat the download; that is left to the
    // retry click.
    if (thumbnail()->needsLoad(true))
        thumbnail()->load(false);

    // The movie is fetched on the first hover, and m_gifMovie then prevents a second download on
    // later paints.
    if (isHovered() && !m_gifMovie && !recommendInfo().gifUrl.isEmpty())
        createMovie(recommendInfo().gifUrl);
    // This is reached again while the movie plays; QMovie::start() does nothing when it is already
    // running.
    if (isMovieShown())
        m_gifMovie->start();
    else if (m_gifMovie)
        m_gifMovie->stop();
}

void KxChartPreviewItem::loadPreviewFile(const QString &path, const QSize &size)
{
    if (!isSvgFile(path)) {
        if (!previewImageCache().contains(path)) {
            // A file that cannot be read goes in as a null image, for which drawThumbnail()
            // answers false.
            previewImageCache().insert(path, QImage(path));
            emit statusChanged();
        }
        return;
    }
    // The path alone is the key, so an icon decoded for one size also serves later calls with
    // another.
    if (previewIconCache().contains(path))
        return;

    // The decoding runs off the UI thread, so the path and the pixel size are copied and neither
    // the item nor the cache is touched. At ratio 2, a size of 171 x 96 becomes 342 x 192.
    const auto decode = [path, pixels = size * zorbit::devicePixelRatio()] { return decodeSvgThumbnail(path, pixels); };
    const auto store = [this, path](const QIcon &icon) {
        previewIconCache().insert(path, icon);
        emit statusChanged();
    };
    // The second step is posted to the UI apartment, where the cache is filled and the item may
    // emit its signal.
    plinth::postAsync(plinth::zm_apartment::default_mta, decode, plinth::zm_apartment::ui_sta,
                      KContextBinder(this, store));
}

void KxChartPreviewItem::createMovie(const QString &gifUrl)
{
    m_gifMovie = new QMovie(this);
    // Queued connections let the signal return first, so the slots can start or stop the movie
    // without doing so in the middle of its own emission.
    connect(m_gifMovie, &QMovie::finished, this, &KxChartPreviewItem::onMovieFinish, Qt::QueuedConnection);
    connect(m_gifMovie, &QMovie::frameChanged, this, &KxChartPreviewItem::onMovieFrameChanged, Qt::QueuedConnection);

    const auto onSaved = [this](const QString &path) {
        // Until a file is set the movie is not valid, so isMovieShown() is false and the thumbnail
        // stays on display.
        m_gifMovie->setFileName(path);
        emit statusChanged();
    };
    downloadUrlToFile(gifUrl, imageFilePathForUrl(gifUrl), KContextBinder(this, onSaved), {});
}

bool KxChartPreviewItem::isMovieShown() const
{
    return isHovered() && m_gifMovie && m_gifMovie->isValid();
}

void KxChartPreviewItem::onMovieFinish()
{
    // A movie with a limited number of loops ends by itself; it starts over as long as the mouse
    // stays on the item.
    if (isMovieShown())
        m_gifMovie->start();
}

void KxChartPreviewItem::onMovieFrameChanged(int)
{
    // An item that left the screen while hovered is not painted again, which is what normally stops its movie.
    if (m_gifMovie && !isHovered())
        m_gifMovie->stop();
    // drawPreview() paints whichever frame is current, so a new frame needs a repaint to become
    // visible.
    emit statusChanged();
}

KxChartItem::SubIcon KxChartPreviewItem::subIconAt(const QRect &rect, const QPoint &pos)
{
    const std::pair<SubIcon, QRect> candidates[] = {{SubIcon::Retry, retryIconRect(rect)},
                                                    {SubIcon::Preview, previewIconRect(rect)},
                                                    {SubIcon::Collect, collectIconRect(rect)}};
    // The first match wins, and the base class's button is tried last. A sub-icon that is not
    // available has an empty rect, which contains no point.
    for (const auto &[icon, area] : candidates) {
        if (KRTLHelper::toVisualRect(area, rect).contains(pos))
            return icon;
    }
    return KxChartItem::subIconAt(rect, pos);
}

QRect KxChartPreviewItem::previewIconRect(const QRect &rect) const
{
    const int size = dp(SubIconSize);
    // At scale 1, an item 171 wide at the origin has right() = 170, so the icon starts at x = 170
    // - 4 - 22 = 144 and y = 5. This is the left-to-right place; callers mirror it.
    return {rect.right() - dp(4) - size, rect.top() + dp(5), size, size};
}

QRect KxChartPreviewItem::collectIconRect(const QRect &rect) const
{
    // The null rect for presets both hides the icon and keeps the hit test from finding it.
    return m_onlineFlag ? subIconBefore(previewIconRect(rect)) : QRect();
}

QRect KxChartPreviewItem::retryIconRect(const QRect &rect) const
{
    // The empty rect means that there is nothing to retry, for the drawing as well as for the hit
    // test.
    if (!m_onlineFlag || !thumbnail()->isFailed())
        return {};
    return marglet::calcCenterRect(rect, KLiteStyle::dpiScaledSize(28, 28));
}

QRect KxChartPreviewItem::subIconBefore(const QRect &subIcon)
{
    // Continuing the example, the collect icon starts at 144 - 6 - 22 = 116, which leaves a gap of
    // 6 before the preview icon.
    return subIcon.translated(-dp(6) - subIcon.width(), 0);
}

int KxChartPreviewItem::cornerRadius() const
{
    return dp(8);
}

int KxChartPreviewItem::borderWidth() const
{
    return dp(1);
}

bool KxChartPreviewItem::drawPreview(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The clip rounds the picture's corners and cuts off what a preset image covers beyond the
    // item.
    painter.setClipPath(KDrawHelper::getBoundPath(rect, cornerRadius()));
    // Only the thumbnail can report that there was no picture. Presets and movies count as drawn,
    // so a preset gets its border even around the failure message.
    bool drew = true;
    if (!m_onlineFlag)
        drawPresetImage(painter, rect);
    else if (isMovieShown())
        drawCentered(painter, rect, m_gifMovie->currentImage(), Qt::KeepAspectRatio);
    else
        drew = drawThumbnail(painter, rect);
    painter.restore();
    return drew;
}

void KxChartPreviewItem::drawPresetImage(QPainter &painter, const QRect &rect) const
{
    if (!m_presetImage.isNull()) {
        // Expanding fills the whole item: at ratio 1, a square image in 171 x 96 grows to 171 x
        // 171, and the clip set by drawPreview() removes the excess above and below.
        drawCentered(painter, rect, m_presetImage, Qt::KeepAspectRatioByExpanding);
        return;
    }
    KDrawHelpFunc::drawColorText(&painter, KxChartItem::tr("preview generate failed"),
                                 commonThemePaletteColor("qn-color-text-secondary"), rect, Qt::AlignCenter, QFont());
}

bool KxChartPreviewItem::drawThumbnail(QPainter &painter, const QRect &rect) const
{
    const QString path = thumbnail()->localPath();
    if (isSvgFile(path)) {
        // An icon that is not decoded yet gives a null pixmap, so the item shows its plate without
        // a border until the cache is filled.
        const QPixmap pixmap = previewIconCache().get(path).pixmap(rect.size());
        if (pixmap.isNull())
            return false;
        // The pixmap's size is in device pixels; dividing by its own ratio gives the logical size
        // that centring needs.
        painter.drawPixmap(marglet::calcCenterRect(rect, pixmap.size() / pixmap.devicePixelRatio()), pixmap);
        return true;
    }

    const QImage image = previewImageCache().get(path);
    if (image.isNull())
        return false;
    drawCentered(painter, rect, image, Qt::KeepAspectRatio);
    return true;
}

void KxChartPreviewItem::drawRetryButton(QPainter &painter, const QRect &rect)
{
    const QRect button = retryIconRect(rect);
    // During a retry the spinner turns in the same central place, so the button gives way to it.
    if (isLoading() || !button.isValid())
        return;
    if (isHovered() && isSubIconHovered(SubIcon::Retry))
        fillRoundedRect(painter, button, hoverStateColor(isLeftButtonPressed()), dp(5));
    QIcon(":/icons/view_retry.svg").paint(&painter, glyphRect(button));
}

void KxChartPreviewItem::drawHoverMask(QPainter &painter, const QRect &rect)
{
    // An alpha of 15 out of 255 darkens the picture by about 6 percent and leaves it readable.
    if (isHovered())
        fillRoundedRect(painter, rect, QColor(0, 0, 0, 15), cornerRadius());
}

void KxChartPreviewItem::drawHoverSubIcons(QPainter &painter, const QRect &rect)
{
    if (!isHovered())
        return;
    drawCollectIcon(painter, rect);
    drawPreviewIcon(painter, rect);
}

void KxChartPreviewItem::drawCollectIcon(QPainter &painter, const QRect &rect) const
{
    // Mirrored as in subIconAt(); otherwise a click on the icon would miss its area in a
    // right-to-left interface.
    drawSubIconButton(painter, KRTLHelper::toVisualRect(collectIconRect(rect), rect), QIcon(":/icons/star.svg"),
                      isSubIconHovered(SubIcon::Collect));
}

void KxChartPreviewItem::drawPreviewIcon(QPainter &painter, const QRect &rect) const
{
    drawSubIconButton(painter, KRTLHelper::toVisualRect(previewIconRect(rect), rect), QIcon(":/icons/preview.svg"),
                      isSubIconHovered(SubIcon::Preview));
}

#include "moc_kxchartpreviewitem.cpp"

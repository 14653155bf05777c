/*
 * Shows an online chart style by a picture that is fetched when the item is first about to be
 * painted. The download callbacks store either an icon or a failure flag and emit statusChanged().
 * Drawing and clicking depend on the icon alone, so they stay off while it is null.
 */
#include "shell/items/kxonlinechartstyleitem.h"

#include "dizaver/klitestyle.h"
#include "services/network/downloads.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "services/util/smallservices.h"
#include "shell/items/itempainting.h"

#include <QFile>
#include <QPainter>

KxOnlineChartStyleItem::KxOnlineChartStyleItem(KGalleryAbstractModel *model, const KRecommendInfo &record)
    : KxChartItem(model, record)
{
    setHSpace(dp(4));
    setVSpace(dp(2));
}

QSize KxOnlineChartStyleItem::sizeHint() const
{
    return KLiteStyle::dpiScaledSize(140, 84);
}

int KxOnlineChartStyleItem::contentMargin() const
{
    return dp(6);
}

void KxOnlineChartStyleItem::prepareDrawItem(QPainter &, const QRect &, KGalleryViewType)
{
    // Called again for later paints, so these conditions prevent a second request while one is
    // running, after it has failed, or once there is an icon.
    if (!m_styleIcon.isNull() || m_iconDownloading || m_iconDownloadFailed || recommendInfo().thumbUrl.isEmpty())
        return;

    // Set before the request, so that a callback that runs at once is not overwritten.
    m_iconDownloading = true;
    const auto onSaved = [this](const QString &path) {
        m_iconDownloading = false;
        // An icon on a file that is no picture is not null, but has no pixmap.
        m_styleIcon = QIcon(path);
        // Asking for a pixmap forces the file to be decoded, which creating the icon does not.
        if (m_styleIcon.pixmap(sizeHint()).isNull()) {
            m_styleIcon = QIcon(":/icons/16x16/ChartDefaultStyleType.png");
            // Or it would never be asked for again.
            QFile::remove(path);
        }
        emit statusChanged();
    };
    const auto onFailure = [this](const KDownloadErrorInfo &) {
        m_iconDownloading = false;
        m_iconDownloadFailed = true;
        emit statusChanged();
    };
    // Both callbacks use this item, so they are bound to it as their context.
    downloadToFolder(recommendInfo().thumbUrl, imageDir(), KContextBinder(this, onSaved),
                     KContextBinder(this, onFailure));
}

void KxOnlineChartStyleItem::drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type)
{
    // Filled before the base class draws, so that the colour lies behind the picture.
    if (hasData() && (isHovered() || isChecked()))
        fillRoundedRect(painter, rect, hoverStateColor(isChecked() || isLeftButtonPressed()), dp(4));
    KxChartItem::drawItem(painter, rect, type);
}

bool KxOnlineChartStyleItem::drawPreview(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QIcon may return a pixmap smaller than requested; drawing it into the rectangle stretches
    // it, hence the smooth transform.
    painter.drawPixmap(rect, m_styleIcon.pixmap(rect.size()));
    painter.restore();
    // The fill from drawItem() is under the picture, so a press needs a tint on top.
    if (isHovered() && isLeftButtonPressed())
        fillRoundedRect(painter, rect, hoverStateColor(true), 0);
    return true;
}

#include "moc_kxonlinechartstyleitem.cpp"

#pragma once

#include "shell/items/kxchartitem.h"

#include <QImage>

class KxChartPreviewer;
class KxChartPreviewImage;
class QMovie;

/// A template of the store (online), with its thumbnail and, while hovered, its GIF; or a preset of the host, with the
/// picture given to setImage(). A click emits one of the three click signals, by the sub-icon under the mouse; on an
/// item whose thumbnail failed it can only retry.
class KxChartPreviewItem : public KxChartItem
{
    Q_OBJECT

public:
    KxChartPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record, bool online);

    KxChartPreviewer *previewer() const { return m_staticPreviewer; }
    QImage image() const { return m_presetImage; }
    void setImage(const QImage &image);

    bool hasPreview() const override { return m_onlineFlag; }
    bool isPreviewReady() const override;
    bool isClickable() const override { return true; }
    void click() override;
    void showTooltip(const QRect &rect) override;
    void prepareDrawItem(QPainter &painter, const QRect &rect, KGalleryViewType type) override;

signals:
    void itemClicked();
    void itemPreviewClicked();
    void itemCollectClicked();
    void itemLiveBigThumbLoaded();

public slots:
    void onMovieFinish();
    void onMovieFrameChanged(int frame);

protected:
    SubIcon subIconAt(const QRect &rect, const QPoint &pos) override;
    int cornerRadius() const override;
    int borderWidth() const override;
    bool isOnlineItem() const override { return m_onlineFlag; }
    bool isPreviewDrawable() const override;
    bool drawPreview(QPainter &painter, const QRect &rect) override;
    void drawRetryButton(QPainter &painter, const QRect &rect) override;
    void drawHoverMask(QPainter &painter, const QRect &rect) override;
    void drawHoverSubIcons(QPainter &painter, const QRect &rect) override;

    // As laid out from left to right; null for a sub-icon that the item does not have.
    QRect previewIconRect(const QRect &rect) const;
    QRect collectIconRect(const QRect &rect) const;
    QRect retryIconRect(const QRect &rect) const;
    static QRect subIconBefore(const QRect &subIcon);

private:
    KxChartPreviewImage *thumbnail() const;
    void loadPreviewFile(const QString &path, const QSize &size);
    void createMovie(const QString &gifUrl);
    bool isMovieShown() const;
    void drawCollectIcon(QPainter &painter, const QRect &rect) const;
    void drawPreviewIcon(QPainter &painter, const QRect &rect) const;
    void drawPresetImage(QPainter &painter, const QRect &rect) const;
    bool drawThumbnail(QPainter &painter, const QRect &rect) const;

    bool m_onlineFlag;
    QImage m_presetImage;
    QMovie *m_gifMovie = nullptr;
    KxChartPreviewer *m_staticPreviewer;
};

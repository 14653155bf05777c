#pragma once

#include "services/store/krecommendinfo.h"
#include "telemetry/irecommendinfosource.h"
#include "widgets/gallery/ktilbogalleryitem.h"

#include <QString>

struct ActionButton;

/// The base of the chart galleries' items: one template of the store or one preset of the host, with a copy of its
/// record. It paints the plate, the border, the hover button and the spinner; subclasses bring the picture.
class KxChartItem : public KTilboGalleryItem, public IRecommendInfoSource
{
    Q_OBJECT

public:
    KRecommendInfo &recommendInfo() { return m_record; }
    const KRecommendInfo &recommendInfo() const override { return m_record; }
    void setRecommendInfo(const KRecommendInfo &record);
    /// Marks the item as one of the host's preset charts.
    void setPreset(bool preset) { m_presetFlag = preset; }
    /// Gives the record a fresh download key and returns it.
    QString renewDownloadKey();
    /// False for a mere placeholder.
    virtual bool hasData() const;

    /// While loading, a spinner turns over the item in place of its hover decorations.
    void setLoading(bool loading);
    bool isLoading() const { return m_loadingTimerId != NoTimer; }

    bool isEnabled() const override { return hasData(); }
    bool isTriggerable() const override { return hasData(); }
    bool hitTestSubIcon(const QPoint &itemTopLeft, const QPoint &pos) override;
    void setHoveredOnSubIcon(bool hovered) override;
    bool hoveredOnSubIcon() const override;
    void hideTooltip() override;
    void showTooltip(const QRect &rect) override;
    void drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type) override;
    void drawIcon(QPainter &painter, const QRect &rect) override;

protected:
    enum class SubIcon { None, HoverButton, Retry, Preview, Collect, DataRule };

    KxChartItem(KGalleryAbstractModel *model, const KRecommendInfo &record);

    void timerEvent(QTimerEvent *event) override;

    bool isSubIconHovered(SubIcon icon) const { return m_subIconHover == icon; }
    /// The sub-icon at @p pos of an item that covers @p rect.
    virtual SubIcon subIconAt(const QRect &rect, const QPoint &pos);

    virtual int cornerRadius() const { return 0; }
    virtual int borderWidth() const { return 0; }
    virtual int contentMargin() const { return 0; }
    virtual bool isOnlineItem() const = 0;
    virtual bool isPreviewDrawable() const = 0;

    virtual void paintItem(QPainter &painter, const QRect &rect);
    /// Answers whether there was a picture to draw.
    virtual bool drawPreview(QPainter &painter, const QRect &rect) = 0;
    virtual void drawRetryButton(QPainter &, const QRect &) {}
    virtual void drawHoverMask(QPainter &, const QRect &) {}
    virtual void drawHoverSubIcons(QPainter &, const QRect &) {}

private:
    static constexpr int NoTimer = -1;

    void drawPlaceholder(QPainter &painter, const QRect &rect);
    void drawBackgroundPlate(QPainter &painter, const QRect &rect);
    void drawBorder(QPainter &painter, const QRect &rect);
    void drawHoverButton(QPainter &painter, const QRect &rect);
    void drawInsertPresetButton(QPainter &painter, const QRect &rect);
    void drawButtonWithTooltip(QPainter &painter, const QRect &rect, const ActionButton &button);
    void drawLoadingSpinner(QPainter &painter, const QRect &rect);

    KRecommendInfo m_record;
    bool m_presetFlag = false;
    int m_loadingTimerId = NoTimer;
    int m_spinnerAngle = 0;
    QString m_hoverButtonText;
    bool m_hoverButtonElided = false;
    SubIcon m_hitSubIcon = SubIcon::None;
    SubIcon m_subIconHover = SubIcon::None;
};

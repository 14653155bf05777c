#pragma once

#include "shell/items/kxchartpreviewitem.h"

#include <functional>
#include <memory>

class QDialog;

/// A dynamic chart of the store. It wears a badge and, when its data rule does not fit the selected data, a warning
/// whose tooltip is a popup with example data. The rule is asked once in the item's life.
class KxDychartPreviewItem : public KxChartPreviewItem
{
    Q_OBJECT

public:
    KxDychartPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record);
    ~KxDychartPreviewItem() override;

    void hideTooltip() override;
    void showTooltip(const QRect &rect) override;
    void drawIcon(QPainter &painter, const QRect &rect) override;

protected:
    SubIcon subIconAt(const QRect &rect, const QPoint &pos) override;
    void drawHoverSubIcons(QPainter &painter, const QRect &rect) override;

private:
    QRect dataRuleIconRect(const QRect &rect);
    void hideDataRulePopup();

    std::function<bool()> m_ruleCheck;
    bool m_ruleMismatch = false;
    bool m_ruleChecked = false;
    std::unique_ptr<QDialog> m_dataRulePopup;
};

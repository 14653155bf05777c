/*
 * Paints a store chart with a badge while the mouse is elsewhere and with sub-icons under the
 * mouse, among them a warning when the data rule does not fit. Hit testing, hover painting and the
 * popup's position all take the warning's place from dataRuleIconRect(), so whichever comes first
 * runs the rule check and the others reuse its answer. Pointing at the warning replaces the
 * ordinary tooltip with a popup that is built on first need and afterwards only moved, shown and
 * hidden.
 */
#include "shell/items/kxdychartpreviewitem.h"

#include "dizaver/kliteboxshadow.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/kxapplication.h"
#include "services/host/client.h"
#include "services/host/theme.h"
#include "services/paths/datafolders.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/items/itempainting.h"
#include "widgets/controls/ktilboimagelabel.h"
#include "widgets/controls/ktilbolitelabel.h"

#include <QDialog>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

namespace {

// Before scaling. It sizes the shadow and also shifts the popup left in showTooltip(), so that the
// frame and not the shadow lines up with the warning.
constexpr int PopupShadow = 10;

// Reports a mismatch only when isQelApp() holds and the controller exists; otherwise the answer is
// false and the item shows no warning.
bool isRuleMismatch(const QString &rule)
{
    if (!isQelApp())
        return false;
    const auto *state = KxOnlineChartStyleControll::instance();
    return state && !state->isSourceDataRuleMatch(rule);
}

QWidget *createPopupLine(const QString &text)
{
    auto *label = new KTilboLiteLabel(text, "text-03", 12);
    label->setFixedHeight(dp(22));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

// The dialog has no parent, so the returned pointer is its only owner. The content and labels are
// handed to layouts, which reparent them, and so they are deleted with the popup.
std::unique_ptr<QDialog> createDataRulePopup(const QString &exampleUrl)
{
    auto popup = std::make_unique<QDialog>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    auto *shadow = new KLiteBoxShadow(popup.get(), 0, 0, dp(PopupShadow), QColor(0, 0, 0, 58), 0);
    shadow->initFrame(popup.get());

    auto *content = new QWidget;
    // The style sheet selects by this name, which keeps the border and background from spreading
    // to the labels inside.
    content->setObjectName("contentWidget");
    content->setStyleSheet(QString("#contentWidget { border: %1px solid %2; border-radius: %3; background: %4 }")
                               .arg(QString::number(KLiteStyle::dpiScaled(1)), commonPaletteColorRgba("dlg-border-01"),
                                    QString::number(KLiteStyle::dpiScaled(8)),
                                    commonPaletteColorRgba("dlg-background-01")));
    auto *outer = new QVBoxLayout(popup.get());
    // Keeps the content off the strip around the edge that the shadow needs.
    outer->setContentsMargins(shadow->shadowMargins());
    outer->addWidget(content);

    auto *example = new KTilboImageLabel;
    example->setFixedSize(KLiteStyle::dpiScaledSize(312, 156));
    example->setPlaceholderColor(commonPaletteColor("loading-01"));
    example->setImage(exampleUrl, dataFilePathForUrl(exampleUrl, "dsRule"));

    auto *layout = new QVBoxLayout(content);
    // The example, 312 wide, and 20 on either side make the content at least 352 wide before
    // scaling.
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(20, 8, 20, 20));
    layout->setSpacing(0);
    layout->addWidget(createPopupLine(KxChartItem::tr("This chart is not suitable for the selected data.")));
    layout->addWidget(createPopupLine(KxChartItem::tr("Data Structure Example:")));
    layout->addSpacing(dp(7));
    layout->addWidget(example);
    return popup;
}

} // namespace

// The check captures a copy of the rule and is not run here, but when the warning's place is first
// needed.
KxDychartPreviewItem::KxDychartPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record)
    : KxChartPreviewItem(model, record, true)
    , m_ruleCheck([rule = record.ruleList] { return isRuleMismatch(rule); })
{}

// Defined here because the header only declares QDialog, and deleting the popup needs the complete
// type.
KxDychartPreviewItem::~KxDychartPreviewItem() = default;

void KxDychartPreviewItem::hideTooltip()
{
    hideDataRulePopup();
    KxChartPreviewItem::hideTooltip();
}

void KxDychartPreviewItem::showTooltip(const QRect &rect)
{
    if (!isSubIconHovered(SubIcon::DataRule)) {
        // The mouse may have just left the warning for another part of the item, and the two
        // tooltips must not be open together.
        hideDataRulePopup();
        KxChartPreviewItem::showTooltip(rect);
        return;
    }

    if (!m_dataRulePopup)
        m_dataRulePopup = createDataRulePopup(recommendInfo().demoDataUrl);
    const QRect warning = KRTLHelper::toVisualRect(dataRuleIconRect(rect), rect);
    // The popup is a window without a parent, so move() takes screen coordinates and the rectangle
    // has to be in them. Unscaled, a warning with its bottom left at (100, 50) puts the window at
    // (90, 50).
    m_dataRulePopup->move(warning.bottomLeft() + KLiteStyle::dpiScaledPoint(-PopupShadow, 0));
    m_dataRulePopup->show();
    // An ordinary text tooltip from before would otherwise stay open beside the popup.
    QToolTip::hideText();
}

void KxDychartPreviewItem::hideDataRulePopup()
{
    if (m_dataRulePopup)
        m_dataRulePopup->hide();
}

void KxDychartPreviewItem::drawIcon(QPainter &painter, const QRect &rect)
{
    if (isHovered()) {
        KxChartPreviewItem::drawIcon(painter, rect);
        return;
    }
    // A radius of 10 is half the height of 20, which makes the ends half circles; change both
    // together. Alpha 127 of 255 lets about half of the thumbnail show through.
    drawActionButton(painter, rect,
                     {.icon = {},
                      .label = KxChartItem::tr("Dynamic Chart"),
                      .textColor = Qt::white,
                      .background = QColor(0, 0, 0, 127),
                      .radius = dp(10),
                      .height = dp(20),
                      .corner = Qt::BottomRightCorner});
}

KxChartItem::SubIcon KxDychartPreviewItem::subIconAt(const QRect &rect, const QPoint &pos)
{
    // Mirrored in the same way as in drawHoverSubIcons(), or the warning would react beside its
    // picture. Without a mismatch the rectangle is null and contains no point, so the base class
    // decides.
    if (KRTLHelper::toVisualRect(dataRuleIconRect(rect), rect).contains(pos))
        return SubIcon::DataRule;
    return KxChartPreviewItem::subIconAt(rect, pos);
}

void KxDychartPreviewItem::drawHoverSubIcons(QPainter &painter, const QRect &rect)
{
    if (!isHovered())
        return;

    const KxApplication *app = KxApplication::instance();
    if (const QRect warning = dataRuleIconRect(rect); app && warning.isValid()) {
        // Only the picture is inset; the whole rectangle reacts to the mouse.
        const int inset = dp(2);
        painter.drawPixmap(KRTLHelper::toVisualRect(warning.adjusted(inset, inset, -inset, -inset), rect),
                           app->loadIcon("reminder_surface_abnormal_l_24").pixmap(KLiteStyle::dpiScaledSize(16, 16)));
    }
    KxChartPreviewItem::drawHoverSubIcons(painter, rect);
}

QRect KxDychartPreviewItem::dataRuleIconRect(const QRect &rect)
{
    // exchange() sets the flag and returns its old value, so the check runs on the first call
    // alone, whatever it answers, and repaints cost nothing more.
    if (!std::exchange(m_ruleChecked, true))
        m_ruleMismatch = m_ruleCheck();
    return m_ruleMismatch ? subIconBefore(collectIconRect(rect)) : QRect();
}

#include "moc_kxdychartpreviewitem.cpp"

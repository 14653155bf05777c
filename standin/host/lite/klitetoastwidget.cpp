/*
 * Shows a message window placed against an anchor widget, with an optional action button and close
 * button. show() picks an icon, fits the window, computes its place and starts one animation
 * sequence: the entrance and, with auto-hide, a pause and a fade that ends in close(). The buttons
 * join the row that the base class has filled with icon and text. Texts and buttons belong before
 * show(), because the size is computed there.
 */
#include "dizaver/klitetoastwidget.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitestyle.h"
#include "standin/host/lite/dropshadow.h"
#include "standin/host/look/tokens.h"

#include <QHBoxLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {

constexpr int riseDistance = 12;
constexpr int shadowExtent = 12;

/// By message type.
constexpr const char *iconNames[] = {
    "",
    "reminder_surface_info_l_24",
    "reminder_surface_error_l_24",
    "reminder_surface_abnormal_l_24",
    "reminder_surface_success_l_24",
    "reminder_surface_loading_l_24",
};

QAbstractAnimation *transition(QWidget *target, const char *property, const QVariant &from, const QVariant &to,
                               int duration)
{
    auto *animation = new QPropertyAnimation(target, property);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return animation;
}

} // namespace

KLiteToastWidget::KLiteToastWidget(QWidget *parent, Qt::WindowFlags flags)
    : KLiteWidgetContainerWindow(parent, flags, "KLiteToastWidget")
    , m_operationButton(new KLiteButton(this, SizeType::Mini))
    , m_closeButton(new KLiteButton(this, SizeType::Mini))
{
    m_operationButton->setObjectName("operation");
    setOperationButtonType(OperationButtonType::Button);
    connect(m_operationButton, &QAbstractButton::clicked, this, &KLiteToastWidget::operationButtonClicked);

    m_closeButton->setObjectName("close");
    m_closeButton->setIcon(KDrawHelper::bindIconStyleColor(KDrawHelper::loadIcon("close_qn"), "Default_IconColor"));
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);

    for (KLiteButton *button : {m_operationButton, m_closeButton}) {
        button->setCursor(Qt::PointingHandCursor);
        // Hidden buttons take no room in the row. The close button appears on request, the
        // operation button as soon as it has a text.
        button->hide();
        row()->addWidget(button);
    }
    new standin::DropShadow(this, {standin::tokenColor("qn-box-shadow-large"), dp(shadowExtent),
                                   themeLength(KDrawHelper::Prop_BorderRadius), QPoint(0, dp(3)), QMargins()});
}

void KLiteToastWidget::setDefaultCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void KLiteToastWidget::setOperationButtonText(const QString &text)
{
    m_operationButton->setText(text);
    m_operationButton->setVisible(!text.isEmpty());
}

void KLiteToastWidget::setOperationButtonType(OperationButtonType type)
{
    m_operationButton->applyThemeClass(type == OperationButtonType::Link ? "KLiteButton-Link" : "KLiteButton-Minor");
}

void KLiteToastWidget::show(QWidget *anchor, Qt::Alignment alignment)
{
    // An icon set by the caller is kept. Otherwise the message type is the index into iconNames,
    // so the enum and the table must keep the same order; type 4 takes the success icon.
    if (defaultIcon().isNull())
        setDefaultIcon(KDrawHelper::loadIcon(iconNames[static_cast<int>(m_messageType)]));
    // The alignment below uses size(), so the window must have its final size first.
    fitToContent();

    // An axis without a flag is centred, so AlignTop alone means top centre.
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignHCenter;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    const QRect area(anchor->mapToGlobal(QPoint()), anchor->size());
    // Aligns the toast inside the anchor's rectangle. With an anchor at (100, 100) sized 600 by
    // 400 and a toast of 200 by 40, top centre gives (300, 100), to which the offset is added.
    const QPoint place = QStyle::alignedRect(layoutDirection(), alignment, size(), area).topLeft() + m_anchorOffset;

    // Showing the toast again ends its previous sequence, which would otherwise compete for
    // position and opacity and could close the window early. Deleting null is harmless on the
    // first call.
    delete findChild<QSequentialAnimationGroup *>();
    auto *life = new QSequentialAnimationGroup(this);
    auto *entrance = new QParallelAnimationGroup(life);
    entrance->addAnimation(transition(this, "pos", place + QPoint(0, dp(riseDistance)), place, m_showUpDuration));
    entrance->addAnimation(transition(this, "windowOpacity", 0.0, 1.0, m_showUpDuration));
    // Without auto-hide the sequence ends with the entrance and the toast stays until it is
    // closed.
    if (m_autoHide) {
        // isHidden() reports the button's own setting; isVisible() would still be false before the
        // window's first show.
        life->addPause(m_closeButton->isHidden() ? m_stayDuration : m_stayDurationWithCloseButton);
        life->addAnimation(transition(this, "windowOpacity", 1.0, 0.0, m_showOffDuration));
        // Queued, so that close() runs from the event loop and not while the group is still
        // finishing.
        connect(life, &QAbstractAnimation::finished, this, &QWidget::close, Qt::QueuedConnection);
    }
    // Starting first applies the lower position and zero opacity, so the toast does not flash at
    // full strength before the entrance.
    life->start();
    // The overload with an anchor hides QWidget's show(), hence the qualified call.
    QWidget::show();
}

#include "dizaver/moc_klitetoastwidget.cpp"

/*
 * Stacks help buttons in a column and lets Escape close a popup that belongs to one of them. To
 * see the key wherever the focus is, it filters the whole application's events, but only while it
 * is shown.
 */
#include "hullkit/kxquickhelpbarcontainer.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kpopupwidget.h"
#include "hullkit/kquickhelpshadowbutton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

KxQuickHelpBarContainer::KxQuickHelpBarContainer(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(dp(4));
    // Holds the widget at its layout's size hint, so it grows with each added button.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void KxQuickHelpBarContainer::addButton(KQuickHelpShadowButton *button)
{
    layout()->addWidget(button);
}

bool KxQuickHelpBarContainer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    QWidget *popup = QApplication::activePopupWidget();
    // With no popup open the cast gives null and the test ends before parentWidget() is read.
    // Popups from elsewhere keep their own Escape.
    if (!qobject_cast<KPopupWidget *>(popup) || !isAncestorOf(popup->parentWidget()))
        return false;
    popup->hide();
    return true;
}

void KxQuickHelpBarContainer::showEvent(QShowEvent *)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void KxQuickHelpBarContainer::hideEvent(QHideEvent *)
{
    QCoreApplication::instance()->removeEventFilter(this);
}

#include "hullkit/moc_kxquickhelpbarcontainer.cpp"

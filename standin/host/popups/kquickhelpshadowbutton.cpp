/*
 * Sets a help button on a shadow and opens a popup beside it. The popup and its content are made
 * at the first successful click and kept for later ones. Hiding this widget hides the popup too.
 */
#include "hullkit/kquickhelpshadowbutton.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kpopupcefwidget.h"
#include "hullkit/kquickhelpbutton.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QBoxLayout>
#include <QPainter>

KQuickHelpShadowButton::KQuickHelpShadowButton(ContentFactory createContent, QWidget *parent)
    : QWidget(parent)
    , m_createContent(std::move(createContent))
    , m_button(new KQuickHelpButton(this))
{
    auto *layout = new QVBoxLayout(this);
    // The strip left free at the sides and below the button is where the shadow shows.
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(1, 0, 1, 2));
    layout->addWidget(m_button);
    connect(m_button, &KQuickHelpButton::clicked, this, &KQuickHelpShadowButton::openPopup);
}

void KQuickHelpShadowButton::onClosePopup()
{
    // Null until the first click has made a popup. Hiding keeps it, with its content, for the next
    // opening.
    if (m_popup)
        m_popup->hide();
}

void KQuickHelpShadowButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(0.5);
    standin::drawPanel(&painter, rect(), dp(8), standin::tokenColor("qn-box-shadow-extra-small"));
}

void KQuickHelpShadowButton::hideEvent(QHideEvent *)
{
    onClosePopup();
}

void KQuickHelpShadowButton::openPopup()
{
    if (!m_popup) {
        m_popup = new KPopupCefWidget(this);
        QWidget *content = m_createContent(m_popup);
        // The factory may decline by returning null, and no popup is shown then.
        if (!content) {
            delete m_popup;
            return;
        }
        m_popup->setContentWidget(content);
    }
    m_popup->popup(this, Qt::Horizontal);
}

#include "hullkit/moc_kquickhelpshadowbutton.cpp"

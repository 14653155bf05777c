/*
 * Runs a popup that closes by polling the mouse. showPopup() stores the anchor, starts a repeating
 * timer and shows the window; each tick runs hidePopup(), which asks isUnder() whether to close.
 * Subclasses pass their page's interface object through connectJsApi(), which ties the page's
 * requests for actions, showing and sizing to the popup.
 */
#include "widgets/web/ktilbopopupwebbase.h"

#include "dizaver/kliteshadowborder.h"
#include "dizaver/klitestyle.h"
#include "widgets/web/ktilbopopupjsapilegacy.h"

#include <QCursor>
#include <QTimer>

static constexpr int hoverCheckMs = 100;

KTilboPopupWebBase::KTilboPopupWebBase(QWidget *parent, const QString &name, int shadowThickness)
    : KTilboCommonWebWidget(parent, name)
    , m_hoverTimer(new QTimer(this))
    , m_shadowBorder(new KLiteShadowBorder(this, this, shadowThickness))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Were the popup to become the active window, the anchor would stop counting as a place for the mouse.
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(m_hoverTimer, &QTimer::timeout, this, &KTilboPopupWebBase::hidePopup);
}

void KTilboPopupWebBase::closeWindow(CloseReason)
{
    m_hoverTimer->stop();
    hide();
}

bool KTilboPopupWebBase::isUnder()
{
    const QPoint cursor = QCursor::pos();
    const int shadow = m_shadowBorder->borderThickness();
    // Both sides are in global coordinates, as the popup is a window. With a 10-pixel shadow, a
    // popup whose left edge is at 100 still counts a cursor at 90.
    if (geometry().adjusted(-shadow, -shadow, shadow, shadow).contains(cursor))
        return true;
    return m_anchor && m_anchor->isActiveWindow()
           && QRect(m_anchor->mapToGlobal(QPoint()), m_anchor->size()).contains(cursor);
}

void KTilboPopupWebBase::hidePopup()
{
    // A hide that bypasses closeWindow() leaves the timer running; the next tick stops it here.
    if (!isVisible())
        m_hoverTimer->stop();
    else if (!isUnder())
        closeWindow(CloseReason::Dismissed);
}

void KTilboPopupWebBase::showPopup(QWidget *anchor, const QPoint &offset)
{
    if (!anchor || !anchor->isActiveWindow())
        return;

    m_anchor = anchor;
    m_hoverTimer->start(hoverCheckMs);
    // For an anchor 30 pixels high, an offset of (0, 4) puts the popup 34 pixels below the
    // anchor's top.
    move(anchor->mapToGlobal(offset + QPoint(0, anchor->height())));
    show();
}

void KTilboPopupWebBase::setWindowSize(const QSize &size)
{
    setFixedSize(KLiteStyle::dpiScaledSize(size));
}

void KTilboPopupWebBase::showEvent(QShowEvent *event)
{
    KTilboCommonWebWidget::showEvent(event);
    // Sent at each show, because the same page is shown again rather than loaded anew.
    callbackToJS("notifyDisplay", QString(), true);
}

dizaver::KxCommonJsApi *KTilboPopupWebBase::connectJsApi(KTilboPopupJsApiLegacy *jsApi)
{
    connect(jsApi, &KTilboPopupJsApiLegacy::actionTriggered, this, &KTilboPopupWebBase::actionTriggered);
    connect(jsApi, &KTilboCommonJsApi::webPageInitialed, this, &KTilboCommonWebWidget::showWebWidget);
    connect(jsApi, &dizaver::KxCommonJsApi::windowSizeChange, this, &KTilboPopupWebBase::setWindowSize);
    return jsApi;
}

#include "moc_ktilbopopupwebbase.cpp"

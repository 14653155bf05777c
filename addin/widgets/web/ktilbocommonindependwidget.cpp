/*
 * Keeps one content widget alive across popups by moving this holder from parent to parent.
 * attachTo() puts it into a popup and shows it; onPopupQuit() takes it out and hides it. A hide
 * starts a single-shot timer and the next show stops it, so the timer reaches onBackGround() only
 * after a full interval out of sight. Sizes flow from the content's hint to the holder and on to
 * an enclosing KxOnlineWidget.
 */
#include "widgets/web/ktilbocommonindependwidget.h"

#include "dizaver/kccsettings.h"
#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kcefpopupwidgetextr.h"
#include "hullkit/kxonlinewidget.h"
#include "os/window.h"
#include "services/objects/ancestors.h"
#include "zorbit/app.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QVBoxLayout>

#include <limits>

KTilboCommonIndependWidget::KTilboCommonIndependWidget(QWidget *parent)
    : QWidget(parent)
{
    // Keeps the ancestors from becoming native too when WA_NativeWindow below gives the holder its
    // own window handle.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    const auto *popup = nearest<KCefPopupWidgetExTr>(parent);
    if (popup && popup->property("noFocus").toBool()) {
        setWindowFlags(Qt::WindowDoesNotAcceptFocus);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setAttribute(Qt::WA_NativeWindow);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (parent)
        resize(parent->size());

    m_backgroundTimer.setSingleShot(true);
    connect(&m_backgroundTimer, &QTimer::timeout, this, &KTilboCommonIndependWidget::onBackGround);
}

QWidget *KTilboCommonIndependWidget::firstChildWidget()
{
    // The QPointer turns null when the child is destroyed, so the next call searches again.
    if (!m_firstChild)
        m_firstChild = findChild<QWidget *>();
    return m_firstChild;
}

void KTilboCommonIndependWidget::setContentWidget(QWidget *content)
{
    m_content = content;
    layout()->addWidget(content);
    resize(content->sizeHint());
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
        setFixedWidth(content->width());
    if (sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
        setFixedHeight(content->height());
}

void KTilboCommonIndependWidget::attachTo(QWidget *popup)
{
    QWidget *child = firstChildWidget();
    qApp->setProperty("_withinSetParent", true);
    if (child && child->property("NoActivateOnSetParent").toBool())
        setParent(popup, Qt::WindowDoesNotAcceptFocus);
    else
        setParent(popup);
    qApp->setProperty("_withinSetParent", false);

    // setParent() hides a widget even if it was visible, so it has to be shown again.
    setVisible(true);
    if (child)
        child->setVisible(true);
}

void KTilboCommonIndependWidget::onPopupQuit()
{
    // Leaving the popup keeps the holder from being deleted with it as a child.
    setParent(nullptr);
    hide();
    m_attached = false;
    emit popupHide();
}

void KTilboCommonIndependWidget::onUpdateWidgetSize()
{
    if (!m_content)
        return;
    const QSize hint = m_content->sizeHint();
    // A hint of (-1, -1) with a 300x200 content fixes the holder at 300x200.
    const QSize size = hint.isEmpty() ? m_content->size() : hint;
    if (m_content->property("handleUpdateSize").toBool() || size.isEmpty()) {
        resize(hint);
        return;
    }
    setFixedSize(size);
    if (auto *online = nearest<KxOnlineWidget>(this))
        online->setFixedSize(size);
}

void KTilboCommonIndependWidget::showEvent(QShowEvent *event)
{
    setProperty("CurrentComponentName", zorbit::appName());
    QWidget::showEvent(event);
    // Queued, so the popup is raised once control is back in the event loop, not in the middle of
    // the show.
    if (!m_attached)
        QMetaObject::invokeMethod(this, &KTilboCommonIndependWidget::ensureWindowOrder, Qt::QueuedConnection);
    m_backgroundTimer.stop();

    auto *page = qobject_cast<dizaver::KxCommonWebWidget *>(firstChildWidget());
    if (page && page->isBrowserCreated())
        page->NotifyDisplay();
}

void KTilboCommonIndependWidget::ensureWindowOrder()
{
    auto *popup = nearest<KPopupWidget>(parentWidget());
    // The holder may have left its popup by the time the queued call runs.
    if (!os::isWindow(popup))
        return;
    os::raiseWindow(popup);
    // Qt has no call that re-enables text input for one window; this makes the input method read again whether the
    // window in focus takes it.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

static int backgroundIntervalMs()
{
    constexpr qulonglong Default = 300000;
    KCCPluginsSettings settings(false);
    settings.beginGroup("webwidget");
    const qulonglong interval = settings.value("backroundinterval", Default).toULongLong();
    // The cap keeps the cast in range: 3000000000 becomes 2147483647 ms. With no value set, the
    // interval is 300000 ms, or five minutes.
    return static_cast<int>(qMin<qulonglong>(interval, std::numeric_limits<int>::max()));
}

void KTilboCommonIndependWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_backgroundTimer.start(backgroundIntervalMs());
}

void KTilboCommonIndependWidget::onBackGround()
{
    // A holder with no child widget emits nothing and lives on.
    if (!firstChildWidget())
        return;
    emit timeOut();
    // Deferred, so the receivers of timeOut() and the timer's own call finish while the object
    // still exists.
    deleteLater();
}

#include "moc_ktilbocommonindependwidget.cpp"

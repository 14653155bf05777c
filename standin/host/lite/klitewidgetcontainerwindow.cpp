/*
 * Forms the base for frameless windows that show a row of icon and text without taking the focus.
 * The setters store content but do not resize the window; a subclass calls fitToContent() once
 * content and margins are set. That call sizes the window and cuts it to outline(), the same path
 * that paintEvent strokes, so a subclass can change the shape in one place.
 */
#include "dizaver/klitewidgetcontainerwindow.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "standin/host/lite/dropshadow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int iconSide = 20;
constexpr int maxTextWidth = 440;

} // namespace

KLiteWidgetContainerWindow::KLiteWidgetContainerWindow(QWidget *parent, Qt::WindowFlags flags, const QString &baseClass)
    : QWidget(parent, flags | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , KLiteThemeSupports(this, baseClass)
    , m_row(new QHBoxLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new KLiteLabel(this))
{
    // The window flag refuses focus later on; this attribute keeps the window from being activated
    // when it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_textLabel->applyThemeClass(baseClass);
    m_iconLabel->hide();
    m_row->setSpacing(dp(8));
    m_row->addWidget(m_iconLabel);
    m_row->addWidget(m_textLabel);
}

void KLiteWidgetContainerWindow::setImmutableRelatedWindow(QWidget *window)
{
    // The first window given is kept: a null one or a later one is ignored while it is set.
    if (m_relatedWindow || !window)
        return;
    m_relatedWindow = window;
    window->installEventFilter(this);
}

void KLiteWidgetContainerWindow::setDefaultText(const QString &text)
{
    m_textLabel->setText(text);
}

QString KLiteWidgetContainerWindow::defaultText() const
{
    return m_textLabel->text();
}

void KLiteWidgetContainerWindow::setDefaultIcon(const QIcon &icon)
{
    m_icon = icon;
    m_iconLabel->setPixmap(icon.pixmap(KLiteStyle::dpiScaledSize(iconSide, iconSide)));
    m_iconLabel->setVisible(!icon.isNull());
}

void KLiteWidgetContainerWindow::setWordWrap(bool wrap)
{
    m_textLabel->setWordWrap(wrap);
}

bool KLiteWidgetContainerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Hiding the related window closes this one too; the event itself still reaches that window.
    if (event->type() == QEvent::Hide && watched == m_relatedWindow)
        close();
    return false;
}

void KLiteWidgetContainerWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColor("background"));
    painter.setRenderHint(QPainter::Antialiasing);
    // The outer half of the pen falls outside the window.
    if (const QColor border = themeColor("border"); border.isValid())
        painter.strokePath(outline(), QPen(border, 2));
}

void KLiteWidgetContainerWindow::fitToContent()
{
    const int across = themeLength("padding");
    const int down = themeLength("padding-vertical");
    m_row->setContentsMargins(across, down, across, down);

    // The width is limited and the height practically is not, so wrapped text grows downwards.
    const QRect room(0, 0, dp(maxTextWidth), QWIDGETSIZE_MAX);
    const int flags = m_textLabel->wordWrap() ? Qt::TextWordWrap : 0;
    const QSize text = m_textLabel->fontMetrics().boundingRect(room, flags, defaultText()).size();
    // KLiteLabel elides a line wider than its area, so the label gets two pixels over the measured
    // width. At a scale of 1, a width of 300 gives 302, while an unwrapped 600 is held to 440 and
    // elided.
    m_textLabel->setFixedSize((text + QSize(2, 0)).boundedTo(room.size()));
    m_textLabel->setVisible(!defaultText().isEmpty());

    // Drops the cached hint after the label's change. totalSizeHint() also counts the window's own
    // contents margins, where a popup keeps room for its arrow.
    m_row->invalidate();
    setFixedSize(m_row->totalSizeHint());
    // The outline depends on the window's size, so cutting comes last.
    standin::cutWindow(this, outline());
}

QPainterPath KLiteWidgetContainerWindow::outline() const
{
    return KDrawHelper::getBoundPath(contentsRect(), themeLength(KDrawHelper::Prop_BorderRadius));
}

#include "dizaver/moc_klitewidgetcontainerwindow.cpp"

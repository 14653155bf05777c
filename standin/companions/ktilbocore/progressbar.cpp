#include "standin/companions/ktilbocore/progressbar.h"

#include "standin/companions/ktilbocore/card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace standin {
namespace {

constexpr int Padding = 14;
constexpr int LineHeight = 3;

double shareDone(const QString &text)
{
    const auto count = QRegularExpression(R"(\((\d+)/(\d+)\))").match(text);
    const double total = count.captured(2).toDouble();
    return total > 0 ? std::min(1.0, count.captured(1).toDouble() / total) : 0;
}

} // namespace

ProgressBar::ProgressBar(const QVariantMap &options)
    : QWidget(options["parentWidget"].value<QWidget *>())
    , m_label(new QLabel(options["defaultText"].toString(), this))
    , m_preferredWidth(options["defaultWidth"].toInt())
    , m_offsetY(options["offsetY"].toInt())
{
    setObjectName("progressBar");
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
    if (options["useYposRatio"].toBool())
        m_ratioY = options["yposRatio"].toDouble();
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    else
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    m_label->setObjectName("progressText");
    m_label->setTextFormat(Qt::PlainText);
    auto *stop = new QPushButton(tr("Stop"), this);
    stop->setObjectName("stopButton");
    connect(stop, &QPushButton::clicked, this, &ProgressBar::stopClicked);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Padding, 8, Padding, 12 + LineHeight);
    row->setSpacing(Padding);
    row->addWidget(m_label, 1);
    row->addWidget(stop);
    hide();
}

QString ProgressBar::text() const
{
    return m_label->text();
}

void ProgressBar::setText(const QString &text)
{
    m_label->setText(text);
    update();
    emit textChanged(text);
}

void ProgressBar::setPreferredWidth(int width)
{
    m_preferredWidth = width;
    place();
}

bool ProgressBar::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

bool ProgressBar::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        place();
    return false;
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCard(painter, *this);

    QRectF line(Padding, height() - 7 - LineHeight, width() - 2 * Padding, LineHeight);
    QColor color = palette().color(QPalette::Highlight);
    color.setAlpha(48);
    painter.fillRect(line, color);
    line.setWidth(line.width() * shareDone(text()));
    painter.fillRect(line, palette().highlight());
}

void ProgressBar::place()
{
    // Never narrower than before, or the stop button would dance as the digits change.
    m_preferredWidth = std::max(m_preferredWidth, sizeHint().width());
    resize(m_preferredWidth, sizeHint().height());
    if (const QWidget *parent = parentWidget())
        move((parent->width() - width()) / 2, m_ratioY ? int(*m_ratioY * parent->height()) - height() / 2 : m_offsetY);
}

} // namespace standin

#include "moc_progressbar.cpp"

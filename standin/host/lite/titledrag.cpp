#include "standin/host/lite/titledrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace standin {
namespace {

class TitleDrag : public QObject
{
public:
    TitleDrag(QWidget *window, std::function<bool(const QPoint &)> isTitle)
        : QObject(window)
        , m_isTitle(std::move(isTitle))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *window, QEvent *event) override
    {
        // Not at the press: the window manager would miss the release of a quick click, and the window would stick to
        // the pointer.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            m_held = press->button() == Qt::LeftButton && m_isTitle(press->pos());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_held = false;
        } else if (event->type() == QEvent::MouseMove && std::exchange(m_held, false)) {
            static_cast<QWidget *>(window)->windowHandle()->startSystemMove();
        }
        return false;
    }

private:
    const std::function<bool(const QPoint &)> m_isTitle;
    bool m_held = false;
};

} // namespace

void dragByTitle(QWidget *window, std::function<bool(const QPoint &)> isTitle)
{
    new TitleDrag(window, std::move(isTitle));
}

} // namespace standin

#include "standin/host/look/tintedicon.h"

#include "dizaver/kdrawhelper.h"

#include <QIconEngine>
#include <QPainter>

namespace standin {
namespace {

constexpr qreal disabledOpacity = 0.35;

class TintingEngine : public QIconEngine
{
public:
    TintingEngine(const QIcon &source, const QString &themeClass, const QString &property)
        : m_source(source)
        , m_themeClass(themeClass)
        , m_property(property)
    {}

    QIconEngine *clone() const override { return new TintingEngine(m_source, m_themeClass, m_property); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        if (result.isNull())
            return result;

        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(mode == QIcon::Disabled ? disabledOpacity : 1);
        m_source.paint(&painter, result.rect(), Qt::AlignCenter, QIcon::Normal, state);
        if (const QColor color = KDrawHelper::getColorFromTheme(m_themeClass, m_property); color.isValid()) {
            painter.setOpacity(1);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(result.rect(), color);
        }
        return result;
    }

private:
    QIcon m_source;
    QString m_themeClass;
    QString m_property;
};

} // namespace

QIcon tintedIcon(const QIcon &icon, const QString &themeClass, const QString &property)
{
    return icon.isNull() ? icon : QIcon(new TintingEngine(icon, themeClass, property));
}

} // namespace standin

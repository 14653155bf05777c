#include "standin/companions/ktilbocorelite/themedicon.h"

#include "standin/host/look/tintedicon.h"

#include <QFile>
#include <QIconEngine>

namespace standin {

namespace {

/// Draws a file that may arrive after the icon was made.
class AwaitedFileEngine : public QIconEngine
{
public:
    explicit AwaitedFileEngine(QString path)
        : m_path(std::move(path))
    {}

    QIconEngine *clone() const override { return new AwaitedFileEngine(m_path); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_icon.isNull() && QFile::exists(m_path))
            m_icon = QIcon(m_path);
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    QString m_path;
    QIcon m_icon;
};

} // namespace

QIcon tintedFileIcon(const QString &path, const QString &styleColor)
{
    return tintedIcon(QIcon(new AwaitedFileEngine(path)), "IconStyleColors",
                      styleColor.isEmpty() ? "Default_IconColor" : styleColor);
}

} // namespace standin

#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPoint>

class QWidget;

/// The shadow of a frameless window, which lays its content out within shadowMargins().
class KLiteBoxShadow : public QObject
{
    Q_OBJECT

public:
    KLiteBoxShadow(QObject *parent, int offsetX, int offsetY, int blurRadius, const QColor &color, int spread);

    /// From now on the window casts the shadow, and shows nothing of its own in the margins.
    void initFrame(QWidget *window);
    QMargins shadowMargins() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint m_offset;
    int m_extent;
    QColor m_color;
};

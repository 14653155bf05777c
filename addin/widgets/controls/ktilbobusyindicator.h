#pragma once

#include <QBasicTimer>
#include <QWidget>

/// The loading spinner. It turns exactly while it is shown.
class KTilboBusyIndicator : public QWidget
{
public:
    explicit KTilboBusyIndicator(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_angle = 0;
    QBasicTimer m_timer;
};

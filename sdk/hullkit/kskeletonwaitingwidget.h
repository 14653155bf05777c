#pragma once

#include <QWidget>

class QVariantAnimation;

/// Pulsing grey blocks in the shape of the content to come; the name picks the shape. It rests while hidden.
/// The dynamic properties "skeletonBgColor" and "skeletonFillColor" name other palette tokens for it.
class KSkeletonWaitingWidget : public QWidget
{
    Q_OBJECT

public:
    KSkeletonWaitingWidget(QWidget *parent, const QString &name);

    QString name() const { return m_name; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_name;
    QVariantAnimation *m_pulse;
};

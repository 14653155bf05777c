#pragma once

#include <QAbstractButton>

/// A square button of the quick-help bar. It has no children of its own.
class KQuickHelpButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KQuickHelpButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

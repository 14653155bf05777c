#pragma once

#include <QWidget>

class KQuickHelpShadowButton;

/// The column of quick-help buttons beside the selected chart.
/// While visible it filters the application's events, so that Escape closes a drop-down even from inside a web page.
class KxQuickHelpBarContainer : public QWidget
{
    Q_OBJECT

public:
    explicit KxQuickHelpBarContainer(QWidget *parent = nullptr);

    void addButton(KQuickHelpShadowButton *button);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

#pragma once

#include "shell/styles/kxonlinechartstylecommand.h"

/// The online styles below the host's own in the drop-down of the ribbon's style gallery.
/// The list is fetched anew for every widget.
class KxOnlineChartStyleExtendCommand : public KxOnlineChartStyleCommand
{
    Q_OBJECT

public:
    KxOnlineChartStyleExtendCommand(KxMainWindow *mainWindow, QObject *parent);

    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    /// Only reports the click; the host applies its own styles.
    void onApplyDefaultItem(int index);

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;
};

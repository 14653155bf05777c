#pragma once

#include "shell/styles/kxonlinechartstylecommand.h"

/// The online styles below the host's own in the quick-help bar. The list is fetched when its widget is shown, and
/// anew for another document or when the host says that the chart changed.
class KxOnlineChartStyleQhCommand : public KxOnlineChartStyleCommand
{
    Q_OBJECT

public:
    KxOnlineChartStyleQhCommand(KxMainWindow *mainWindow, QObject *parent);

    void update() override;
    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    /// These two only report what the user does with the host's own styles.
    void onApplyDefaultItem(int index);
    void onDefaultCheckMore();

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;

private:
    QString m_documentKey;
};

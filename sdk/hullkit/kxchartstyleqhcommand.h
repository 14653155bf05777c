#pragma once

#include "hullkit/kcommand.h"

#include <QPointer>

class KxMainWindow;

/// The quick-help bar's style button, known to the main window as "QuickBar_ChangeChartStyles".
/// Its drop-down starts with the first few built-in styles; sigClickedCheckMore() fires when the user unfolds the rest.
class KxChartStyleQhCommand : public KCommand
{
    Q_OBJECT

public:
    KxChartStyleQhCommand(KxMainWindow *mainWindow, KCommand *localCommand, QObject *parent);

    /// The KGalleryCommand of the built-in styles.
    KCommand *localCmd() const { return m_localCommand; }

signals:
    void sigClickedCheckMore();

private:
    const QPointer<KCommand> m_localCommand;
};

#pragma once

#include "hullkit/kxmainwindow.h"

namespace standin {

class AddIn;

/// The suite's window. The session owns it. The add-in may be null.
class MainWindow : public KxMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AddIn *addIn);

    KCommands *commands() const override { return m_commands; }
    bool isActiveDocCoop() const override { return m_coEdited; }
    void setCoEdited(bool coEdited) { m_coEdited = coEdited; }
    IActionTarget *actionTarget() const override { return nullptr; }
    QWidget *getActiveView() const override { return centralWidget(); }
    IKView *getActiveCoreView() const override;
    bool showTaskPane(const QString &id, const QVariantMap &params) override;

protected:
    bool event(QEvent *event) override;

private:
    AddIn *m_addIn;
    KCommands *m_commands;
    bool m_coEdited = false;
};

} // namespace standin

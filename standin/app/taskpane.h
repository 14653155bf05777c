#pragma once

#include "dizaver/klitewidget.h"
#include "hullkit/iktaskpane.h"

#include <QPointer>
#include <QVariantMap>

namespace standin {

class AddIn;

/// The pane beside the document. The add-in fills it when it is first opened; it owns the command that does so.
class TaskPane : public KLiteWidget, public IKTaskPane
{
    Q_OBJECT

public:
    static constexpr char Id[] = "TpChartFeature";

    /// The add-in may be null.
    explicit TaskPane(AddIn *addIn, QWidget *parent = nullptr);

    void setCommand(KCommand *command) override;
    /// Shows the pane, and tells its command why.
    void open(const QVariantMap &params);

    void setVisible(bool visible) override;

signals:
    void visibilityChanged(bool visible);

private:
    void createContent();

    AddIn *const m_addIn;
    QWidget *m_body;
    QWidget *m_content = nullptr;
    QPointer<KCommand> m_command;
};

} // namespace standin

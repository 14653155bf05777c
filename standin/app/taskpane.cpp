/*
 * Provides a fixed-width side pane whose frame is built at once and whose content the add-in
 * supplies on the first open(). The constructor leaves an empty body with a layout, and
 * createContent() later puts the add-in's widget there. open() creates the content, shows the pane
 * and then passes the parameters to the command.
 */
#include "standin/app/taskpane.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/kseparatorline.h"
#include "hullkit/kcommand.h"
#include "standin/app/controls/controls.h"
#include "standin/host/core/addin.h"

#include <QBoxLayout>

namespace standin {

constexpr int PaneWidth = 360;

TaskPane::TaskPane(AddIn *addIn, QWidget *parent)
    : KLiteWidget(parent)
    , m_addIn(addIn)
    , m_body(new QWidget)
{
    setObjectName("taskPane");
    setWindowTitle(tr("Chart Templates"));
    setProperty("id", Id);
    setFixedWidth(dp(PaneWidth));
    applyThemeClass("Window-Bar");

    KLiteButton *closeButton = createIconButton("closeTaskPane", "close_qn", tr("Close"));
    connect(closeButton, &KLiteButton::clicked, this, &QWidget::hide);
    QBoxLayout *header = createRow(nullptr, {8, 8, 8, 4});
    header->addSpacing(dp(8));
    header->addWidget(createLabel(windowTitle(), "Window-Title"), 1);
    header->addWidget(closeButton);
    createColumn(m_body);
    QBoxLayout *column = createColumn(nullptr);
    column->addLayout(header);
    column->addWidget(m_body, 1);
    QBoxLayout *layout = createRow(this);
    layout->addWidget(new KSeparatorLine(this, Qt::Vertical));
    layout->addLayout(column, 1);
    // This goes through the override of setVisible(), but nobody can be connected to
    // visibilityChanged() yet.
    hide();
}

void TaskPane::setCommand(KCommand *command)
{
    m_command = command;
}

void TaskPane::open(const QVariantMap &params)
{
    // Comes first because the add-in receives this pane here and can call setCommand(), while
    // m_command is read below.
    createContent();
    show();
    // Called by name, so the command's class need not be known here. The QPointer turns null if
    // the command is destroyed.
    if (m_command)
        QMetaObject::invokeMethod(m_command, "onOpenTpbyAction", Q_ARG(QVariantMap, params));
}

void TaskPane::setVisible(bool visible)
{
    KLiteWidget::setVisible(visible);
    emit visibilityChanged(visible);
}

void TaskPane::createContent()
{
    // A failed attempt leaves m_content null, so the next open() tries again.
    if (m_content || !m_addIn)
        return;
    m_content = m_addIn->createTaskPane(m_body, this, "KxTpTilboFeatureChartCommand");
    if (m_content)
        m_body->layout()->addWidget(m_content);
}

} // namespace standin

#include "moc_taskpane.cpp"

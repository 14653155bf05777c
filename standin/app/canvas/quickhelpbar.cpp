/*
 * Keeps a bar of buttons beside the selected chart. refresh() picks the commands for the kind of
 * chart, makes missing buttons, shows the matching ones and records the shape in m_shapeId;
 * place() then puts the bar next to that shape. A layoutChanged signal from the view runs place()
 * alone, which relies on what the last refresh() recorded.
 */
#include "standin/app/canvas/quickhelpbar.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kcommand.h"
#include "hullkit/kquickhelpbutton.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/controls/controls.h"
#include "standin/app/mainwindow.h"
#include "standin/app/styles/styledropdowns.h"
#include "standin/host/document/document.h"

#include <QGuiApplication>
#include <QLayout>

#include <algorithm>

namespace standin {

QuickHelpBar::QuickHelpBar(MainWindow *window, DocumentView *view)
    : KxQuickHelpBarContainer(view->viewport())
    , m_window(window)
    , m_view(view)
{
    // The view that the bar lies in does not follow the interface's direction, but the drop-downs must.
    setLayoutDirection(window->layoutDirection());
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &QWidget::setLayoutDirection);
    // The bar is a child of the viewport, which would otherwise get the presses that no button
    // takes.
    setAttribute(Qt::WA_NoMousePropagation);
    connect(view, &DocumentView::layoutChanged, this, &QuickHelpBar::place);
    hide();
}

void QuickHelpBar::refresh()
{
    const Document *document = m_window->document();
    const Shape *shape = document->selectedShape();
    const bool wanted = shape && shape->chart && !document->mode().readOnly;
    const QStringList names = wanted ? commandNames(shape->chart->kind) : QStringList();
    m_shapeId = 0;
    for (const QString &name : names) {
        // A null entry stands for a command that could not be had, and is tried again at the next
        // refresh.
        if (!m_buttons.value(name))
            m_buttons[name] = createButton(name);
        if (m_buttons[name])
            m_shapeId = shape->id;
    }
    for (auto button = m_buttons.cbegin(); button != m_buttons.cend(); ++button) {
        if (button.value())
            button.value()->setVisible(names.contains(button.key()));
    }
    place();
}

QStringList QuickHelpBar::commandNames(charts::Kind kind) const
{
    if (kind == charts::Kind::Web)
        return {"KxOnlineWebchartQhCommand"};
    if (kind != charts::Kind::Normal)
        return {"KxOnlineDychartQhCommand"};
    const bool spreadsheet = m_window->document()->app() == AppKind::Spreadsheet;
    return {QuickBarStylesCommand, spreadsheet ? "KxQelOnlineChartQhbCommand" : "KxOnlineChartQhbCommand"};
}

// Gives null if the window has no such command. The styles button fills its popup from
// createQuickBarStyles(), the others ask their command for the widget.
KQuickHelpShadowButton *QuickHelpBar::createButton(const QString &commandName)
{
    KCommand *command = m_window->ensureCommand(commandName);
    if (!command)
        return nullptr;

    const bool styles = commandName == QuickBarStylesCommand;
    command->setText(styles ? tr("Chart Styles") : tr("Chart Templates"));
    command->setIcon(lineIcon(styles ? "styles" : "templates"));
    auto *entry = new KQuickHelpShadowButton(
        [window = m_window, command, styles](QWidget *popup) {
            return styles ? createQuickBarStyles(window, popup)
                          : command->requestWidget(popup, KCommand::ExtendedWidget);
        },
        this);
    addButton(entry);

    KQuickHelpButton *button = entry->button();
    button->setObjectName(commandName);
    button->setToolTip(command->text());
    command->syncCommandInfo(button);
    connect(command, &KCommand::changed, button, [command, button] { command->syncCommandInfo(button); });
    return entry;
}

// Another shape may be selected before refresh() has run; the comparison of ids then hides the bar
// instead of moving it to the wrong chart.
void QuickHelpBar::place()
{
    const Shape *shape = m_window->document()->selectedShape();
    const QRect area = m_view->shapeArea();
    const QRect chart = shape && shape->id == m_shapeId ? m_view->mapFromPage(shape->geometry) & area : QRect();
    if (chart.isEmpty())
        return hide();

    const int gap = dp(8);
    // Buttons may just have been shown or hidden, and width() is read next.
    layout()->activate();
    // With a gap of 8 and an area that ends at 800, a bar 40 wide goes to 508 beside a chart that
    // ends at 500, but to 760, over the chart, when that ends at 790.
    move(std::min(chart.right() + gap, area.right() - width()), std::max(chart.top(), area.top() + gap));
    show();
}

} // namespace standin

#include "moc_quickhelpbar.cpp"

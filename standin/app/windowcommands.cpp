/*
 * Creates the window's main commands and wires each to its action, its enabled state and, for
 * some, its keys. add() registers a command under its name, enableWhen() has it recheck a
 * condition whenever an update is requested, and addShortcut() forces such an update before
 * triggering. Chart dialog commands come from one function, used both for the window's own
 * "InsertChart" and for those the factory makes. These carry their options as dynamic properties,
 * which openChartDialog() reads at the click.
 */
#include "standin/app/windowcommands.h"

#include "hullkit/kcommands.h"
#include "hullkit/kproxycommand.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxchangecharttypecommand.h"
#include "standin/app/controls/controls.h"
#include "standin/app/dialogs/chartdatadialog.h"
#include "standin/app/dialogs/webchartgallerydialog.h"
#include "standin/app/mainwindow.h"
#include "standin/host/document/document.h"
#include "standin/host/look/tintedicon.h"

#include <QShortcut>

namespace standin {
namespace {

bool isEditable(const Document *document)
{
    return document->isOpen() && !document->mode().readOnly;
}

// Runs the condition on each updateRequested(), so whatever it captures must live as long as the
// command. Calling this twice for one command would leave the later condition to decide.
void enableWhen(KCommand *command, const std::function<bool()> &condition)
{
    QObject::connect(command, &KCommand::updateRequested, command,
                     [command, condition] { command->setEnabled(condition()); });
}

// Without a command of its own, the entry becomes a plain KTriggerCommand. The command is returned
// so that the caller can connect it.
KCommand *add(MainWindow *window, const char *name, const QString &text, const char *icon, KCommand *command = nullptr)
{
    if (!command)
        command = new KTriggerCommand(window, window->commands());
    command->setText(text);
    command->setIcon(lineIcon(icon));
    window->commands()->addCommand(name, command);
    return command;
}

// A standard key may have several bindings on a platform, and each gets its own QShortcut, owned
// by the window.
void addShortcut(MainWindow *window, KCommand *command, QKeySequence::StandardKey key)
{
    for (const QKeySequence &sequence : QKeySequence::keyBindings(key)) {
        QObject::connect(new QShortcut(sequence, window), &QShortcut::activated, command, [command] {
            // A key may come sooner than the next idle turn.
            command->update();
            command->trigger();
        });
    }
}

void addHistoryCommands(MainWindow *window)
{
    Document *document = window->document();
    KCommand *undo = add(window, "Undo", MainWindow::tr("Undo"), "undo");
    KCommand *redo = add(window, "Redo", MainWindow::tr("Redo"), "redo");
    enableWhen(undo, [document] { return document->canUndo(); });
    enableWhen(redo, [document] { return document->canRedo(); });
    // Names the step to be undone: with the undo text "Change Chart Style" the command reads "Undo
    // Change Chart Style". With no text, trimmed() removes the space left behind, giving "Undo".
    QObject::connect(undo, &KCommand::updateRequested, undo, [undo, document] {
        undo->setText(MainWindow::tr("Undo %1").arg(document->undoStack().undoText()).trimmed());
    });
    QObject::connect(undo, &KCommand::triggered, document, &Document::undo);
    QObject::connect(redo, &KCommand::triggered, document, &Document::redo);
    addShortcut(window, undo, QKeySequence::Undo);
    addShortcut(window, redo, QKeySequence::Redo);
}

void openChartDialog(MainWindow *window, const KxChangeChartTypeCommand *command)
{
    // Cells are demanded just for "InsertNewChart" with the empty-cell switch off; other uses open
    // the dialog without a selection.
    const bool needsData = command->property("zmoCmd") == "InsertNewChart" && !command->isEmptyCellSwitchOn();
    if (needsData && !window->document()->selectedData()) {
        return KxApplication::instance()->messageBox(MainWindow::tr("Select the cells that hold the chart's data."),
                                                     KxApplication::WarningBox);
    }
    // A nonzero "opentype" wins over "charttype". Otherwise the key is translated, so "normal-pie"
    // opens at 0x50001, and an unknown key gives 0.
    const int code = command->property("opentype").toInt();
    window->openInsertChartDialog(code ? code : charts::chartTypeCode(command->property("charttype").toString()),
                                  command->property("entrance").toString());
}

// Options such as "entrance" may be set after this returns, since they are read when the command
// is triggered.
KCommand *createChartDialogCommand(MainWindow *window, QObject *parent)
{
    auto *command = new KxChangeChartTypeCommand(window, parent);
    enableWhen(command, [window] { return isEditable(window->document()); });
    QObject::connect(command, &KCommand::triggered, window, [window, command] { openChartDialog(window, command); });
    // Sets the enabled state now instead of leaving it at its default until the next update.
    command->update();
    return command;
}

KCommand *createWebChartGalleryCommand(MainWindow *window)
{
    auto *command = new KTriggerCommand(window, window->commands());
    // The dialog lives on the heap because open() returns at once, while the dialog is still
    // showing.
    QObject::connect(command, &KCommand::triggered, window,
                     [window] { (new WebChartGalleryDialog(window->document(), window))->open(); });
    return command;
}

} // namespace

void addWindowCommands(MainWindow *window)
{
    Document *document = window->document();
    KCommands *commands = window->commands();

    KCommand *save = add(window, "Save", MainWindow::tr("Save"), "save");
    // An open transaction also blocks saving, so a half-made change does not reach the file.
    enableWhen(save, [document] { return isEditable(document) && !document->inTransaction(); });
    QObject::connect(save, &KCommand::triggered, window, [window] { window->save(); });
    addShortcut(window, save, QKeySequence::Save);
    addHistoryCommands(window);

    KCommand *insert = add(window, "InsertChart", MainWindow::tr("Insert Chart"), "chart_column",
                           createChartDialogCommand(window, commands));
    // Tints the icon that add() has just set, so it has to come after that call.
    insert->setIcon(tintedIcon(insert->icon(), "Ribbon-Primary", "color"));
    insert->setProperty("entrance", "insertTab_Layout");

    auto *proxy = new KProxyCommand(window, commands, [window] { return createWebChartGalleryCommand(window); });
    add(window, "WebChartGallery", MainWindow::tr("Dynamic Chart"), "dynamic", proxy);
    // The condition sits on the proxy, as the command made by createWebChartGalleryCommand() has
    // none of its own.
    enableWhen(proxy, [document] { return isEditable(document); });

    KCommand *editData = add(window, "EditChartData", MainWindow::tr("Edit Data"), "table");
    // A selected shape need not hold a chart, so both are tested.
    const auto hasChart = [document] { return document->selectedShape() && document->selectedShape()->chart; };
    enableWhen(editData, [document, hasChart] { return isEditable(document) && hasChart(); });
    QObject::connect(editData, &KCommand::triggered, window, [window, document, hasChart] {
        // Tested again at the click, because the enabled state dates from the last update and the
        // selection is dereferenced below.
        if (hasChart())
            (new ChartDataDialog(document, *document->selectedShape(), window))->open();
    });
}

ChartDialogCommandItem::ChartDialogCommandItem()
    : KCommandFactoryItemBase(u"KxChangeChartTypeCommand")
{
    KCommandFactory::registerCommand(this);
}

ChartDialogCommandItem::~ChartDialogCommandItem()
{
    // Takes the item out of the factory before it dies, so that no pointer to it remains there.
    KCommandFactory::unregisterCommand(this);
}

// Makes a command for a MainWindow host and returns null for any other. The parent passed in
// becomes the owner, which need not be the window.
KCommand *ChartDialogCommandItem::create(QObject *host, QObject *parent)
{
    auto *window = qobject_cast<MainWindow *>(host);
    return window ? createChartDialogCommand(window, parent) : nullptr;
}

} // namespace standin

/*
 * Registers the commands for the built-in styles and builds the contents of the two drop-downs
 * that show them. addStyleCommands() has to run first, since both builders look their command up
 * by name and use its data source. Each builder then makes a local section and puts the add-in's
 * widget below it. The command's data source feeds the view, and a click on a cell reaches the
 * command, which changes the chart, and the content widget, which asks its popup to close.
 */
#include "standin/app/styles/styledropdowns.h"

#include "dizaver/kliteclickablelabel.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kcommands.h"
#include "hullkit/kcommonevent.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgalleryview.h"
#include "hullkit/kpopupwidget.h"
#include "hullkit/kxchartstyleqhcommand.h"
#include "standin/app/controls/controls.h"
#include "standin/app/mainwindow.h"
#include "standin/app/styles/localstylescommand.h"

#include <QBoxLayout>

namespace standin {
namespace {

constexpr int FoldedQuickBarStyles = 4;

/// The upper part of a drop-down.
struct LocalSection
{
    QWidget *content;
    QBoxLayout *header;
    KGalleryView *gallery;
};

// Builds the built-in part inside a new child of the popup, and returns the pieces that a caller
// may still extend. The named command must already be registered as a KGalleryCommand, because the
// lookup is cast without a check.
LocalSection createLocalSection(MainWindow *window, const char *commandName, int columns, QWidget *popup)
{
    auto *command = static_cast<KGalleryCommand *>(window->commands()->command(commandName));
    auto *content = new QWidget(popup);
    auto *gallery = new KGalleryView(command->dataSource(), KGalleryViewType::Extended, content);
    gallery->setObjectName("localStyles");
    gallery->setColumnNum(columns);
    gallery->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // With the content as context, the connection ends with the drop-down, while the command can
    // serve the next one. A negative index leaves the popup open.
    QObject::connect(command, &KGalleryCommand::sigIndexCliked, content, [content](int index) {
        KCommonEvent close(KCommonEvent::ClosePopup);
        if (index >= 0)
            sendPropagatedEvent(content, &close, false);
    });

    QBoxLayout *header = createRow(nullptr, {8, 0, 8, 0});
    header->addWidget(createLabel(MainWindow::tr("Preset Style"), "Window-Caption"), 1);
    QBoxLayout *section = createColumn(nullptr, {4, 0, 4, 8}, 8);
    section->addLayout(header);
    section->addWidget(gallery);
    createColumn(content, {0, 12, 0, 8})->addLayout(section);
    return {content, header, gallery};
}

// Appends the add-in's styles to the content's column. Without the command or its widget, the
// drop-down simply keeps its built-in part.
void addOnlineStyles(MainWindow *window, const char *commandName, const char *placeProperty, QWidget *content,
                     int indent)
{
    KCommand *command = window->ensureCommand(commandName);
    if (!command)
        return;
    // Set before the widget is requested, so that the command already carries it when it builds
    // one.
    command->setProperty(placeProperty, true);
    QWidget *widget = command->requestWidget(content, KCommand::ExtendedWidget);
    if (!widget)
        return;
    // Lines its cells up with those of the built-in styles.
    QBoxLayout *row = createRow(nullptr);
    row->addSpacing(dp(indent));
    row->addWidget(widget);
    static_cast<QBoxLayout *>(content->layout())->addLayout(row);
    // The connection below reports later changes; this line covers the state at creation.
    widget->setEnabled(command->isEnabled());
    QObject::connect(command, &KCommand::changed, widget,
                     [command, widget] { widget->setEnabled(command->isEnabled()); });
}

} // namespace

void addStyleCommands(MainWindow *window)
{
    KCommands *commands = window->commands();
    commands->addCommand(RibbonStylesCommand, new LocalStylesCommand(window, window->document(), commands));
    // A second instance, with its own cells and selection, serves the quick bar. It must exist
    // before the KxChartStyleQhCommand that receives it.
    auto *local = new LocalStylesCommand(window, window->document(), commands);
    commands->addCommand(QuickBarLocalStylesCommand, local);
    commands->addCommand(QuickBarStylesCommand, new KxChartStyleQhCommand(window, local, commands));
}

QWidget *createRibbonStyles(MainWindow *window, QWidget *popup)
{
    QWidget *content = createLocalSection(window, RibbonStylesCommand, 3, popup).content;
    addOnlineStyles(window, "KxOnlineChartStyleExtendCommand", "isExtend", content, 4);
    return content;
}

QWidget *createQuickBarStyles(MainWindow *window, QWidget *popup)
{
    const LocalSection section = createLocalSection(window, QuickBarLocalStylesCommand, 2, popup);
    // Four styles in two columns make two rows until the label is clicked.
    section.gallery->setMaxViewNum(FoldedQuickBarStyles);

    auto *more = new KLiteClickableLabel(MainWindow::tr("Show All"));
    more->setObjectName("showAllStyles");
    section.header->addWidget(more);
    auto *command = static_cast<KxChartStyleQhCommand *>(window->commands()->command(QuickBarStylesCommand));
    QObject::connect(more, &KLiteClickableLabel::labelClicked, command, [=] {
        more->hide();
        // Lifts the limit of four. The view is then rendered and the layout invalidated before the
        // popup is shown again, so that the popup can take the new height.
        section.gallery->setMaxViewNum(-1);
        section.gallery->renderWidgets();
        section.content->layout()->invalidate();
        if (auto *owner = qobject_cast<KPopupWidget *>(popup))
            owner->popup(owner->parentWidget(), Qt::Horizontal);
        emit command->sigClickedCheckMore();
    });

    addOnlineStyles(window, "KxOnlineChartStyleQhCommand", "isQuickBar", section.content, 8);
    return section.content;
}

} // namespace standin

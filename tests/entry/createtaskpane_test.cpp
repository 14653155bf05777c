/*
 * Checks how CreateTaskPane() joins a pane, a command and a widget, using a small command
 * registered under its own name and a pane that records what it is given. One test goes through
 * the failing calls first and then the good ones, on the same pane.
 */
#include "entry/createtaskpane.h"

#include "entry/kcommandfactoryitem.h"
#include "hullkit/iktaskpane.h"
#include "hullkit/kcommand.h"
#include "support/testhost.h"

#include <optional>

namespace {

struct PaneCommand : KCommand
{
    using KCommand::KCommand;
    QWidget *createExtendedWidget(QWidget *parent) override
    {
        auto *content = new QWidget(parent);
        content->setObjectName("content");
        return content;
    }
};

struct Pane : QObject, IKTaskPane
{
    void setCommand(KCommand *given) override { command = given; }
    // Empty until setCommand() is called, which tells a pane that was never called from one that
    // was given null.
    std::optional<KCommand *> command;
};

TEST(CreateTaskPane, HandsThePaneItsCommandAndReturnsTheWidget)
{
    const TestHost host;
    const KCommandFactoryItem<PaneCommand, KxMainWindow> item(u"PaneCommand");
    QWidget *parent = host.window()->centralWidget();
    Pane pane;
    pane.setProperty("id", 7);

    // This parent lies outside a main window, so the call ends before the pane hears of it.
    QWidget stray;
    EXPECT_EQ(CreateTaskPane(&stray, &pane, "PaneCommand"), nullptr);
    EXPECT_FALSE(pane.command.has_value());

    EXPECT_EQ(CreateTaskPane(parent, &pane, "NoSuchCommand"), nullptr);
    EXPECT_EQ(pane.command, std::optional<KCommand *>(nullptr));

    const QWidget *widget = CreateTaskPane(parent, &pane, "PaneCommand");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName(), "content");
    EXPECT_EQ(widget->parentWidget(), parent);
    EXPECT_EQ(pane.command.value()->host(), host.window());
    // The pane's id is the number 7, but the command gets it as the text "7".
    EXPECT_EQ(pane.command.value()->property("id").userType(), QMetaType::QString);
    EXPECT_EQ(pane.command.value()->property("id").toString(), "7");

    Pane bare;
    ASSERT_NE(CreateTaskPane(parent, &bare, "PaneCommand"), nullptr);
    // A pane without an id still gives its command the property, as a null string and not as an
    // invalid value.
    EXPECT_EQ(bare.command.value()->property("id"), QVariant(QString()));
}

} // namespace

/*
 * Tests how the gallery command acts through a host action and takes over its state. The fixture
 * ties both together by a shared pair of numbers; from then on trigger() reaches the action and
 * legacyUpdate() copies its state to the command. Customizations, a flag and the current window
 * decide whether either happens. The last test covers property reads through variants.
 */
#include "services/commands/kxonlinechartgallerycommand.h"
#include "standin/host/commands/actiontarget.h"
#include "standin/host/core/hostapplication.h"
#include "support/testhost.h"

#include <QSignalSpy>

namespace {

class GalleryCommand : public testing::Test
{
protected:
    // Until this is called the command has no action to reach; both sides must be given the same
    // pair, 900 and 7.
    void bindToAction()
    {
        using Info = KLegacyCommandInfo;
        standin::HostApplication::instance()->actions()->addAction(900, 7, &action);
        command.setLegacyInfo(Info{900, 7, Info::Visible | Info::Enabled | Info::CheckState | Info::Text});
    }

    HRESULT read(const QString &name, VARIANT *value)
    {
        return command.getCommandProperty(os::ScopedBstr(name).get(), value);
    }

    // The host is declared first because the command's initializer needs its window; it is also
    // destroyed last.
    TestHost host;
    QAction action;
    KxOnlineChartGalleryCommand command{host.window(), nullptr};
};

TEST_F(GalleryCommand, IsDisabledWhileCoEditedAndClonesItsProperties)
{
    // The variable starts with the opposite of the expected answer, so a query that wrote nothing
    // would show.
    bool enabled = true;
    host.document().setMode({.coEdited = true});
    command.queryCommandEnabled(&enabled);
    EXPECT_FALSE(enabled);
    host.document().setMode({});
    command.queryCommandEnabled(&enabled);
    EXPECT_TRUE(enabled);

    QObject other;
    command.setProperty("id", "pane");
    KCommand *copy = command.clone(&other, &other);
    EXPECT_EQ(copy->metaObject(), command.metaObject());
    EXPECT_EQ(copy->host(), nullptr);
    EXPECT_EQ(copy->property("id"), "pane");
}

TEST_F(GalleryCommand, ExecutesAtTheActionTargetUnlessThatIsSwitchedOff)
{
    const QSignalSpy executed(&action, &QAction::triggered);
    command.trigger();
    bindToAction();
    command.trigger();
    command.setCustomization({.cancelledById = true});
    command.trigger();
    command.setCustomization({});
    command.setFlag(KCommand::NoLegacyExecution);
    command.trigger();
    // Of four triggers only the second counts: the first came before the binding, the third was
    // cancelled and the fourth was stopped by the flag.
    EXPECT_EQ(executed.size(), 1);
}

TEST_F(GalleryCommand, PullsItsStateAsOneChange)
{
    bindToAction();
    action.setCheckable(true);
    action.setChecked(true);
    action.setVisible(false);
    action.setText("One line");
    command.setText("Two\nlines");
    // The spy starts after the setup, so it counts only what the update emits: one signal for
    // several changed properties.
    const QSignalSpy changed(&command, &KCommand::changed);

    command.legacyUpdate();
    EXPECT_EQ(changed.size(), 1);
    // Qt disables an action when it is hidden, so setVisible(false) alone turns off both.
    EXPECT_FALSE(command.isEnabled() || command.isVisible());
    EXPECT_TRUE(command.checkedHint());
    EXPECT_EQ(command.text(), "One line");
    EXPECT_EQ(command.property("__origin_wrapped_text__"), "Two\nlines");

    action.setText({});
    command.setCustomization({.ignoresShell = true});
    command.legacyUpdate();
    EXPECT_TRUE(command.isEnabled() && command.isVisible());
    // The action's empty text does not wipe out the earlier one.
    EXPECT_EQ(command.text(), "One line");

    command.setCustomization({.disabledById = true, .ribbonVisible = false, .ignoresShell = true});
    command.legacyUpdate();
    // Ignoring the action does not lift the customization's own switches.
    EXPECT_FALSE(command.isEnabled() || command.isVisible());
}

TEST_F(GalleryCommand, PullsOnlyInTheCurrentWindowUnlessForced)
{
    bindToAction();
    action.setEnabled(false);
    // With no current window the disabled action is not pulled in, until the update is forced.
    standin::HostApplication::instance()->setCurrentMainWindow(nullptr);
    command.legacyUpdate();
    EXPECT_TRUE(command.isEnabled());
    standin::HostApplication::instance()->setForceUpdateCommand(true);
    command.legacyUpdate();
    EXPECT_FALSE(command.isEnabled());
}

TEST_F(GalleryCommand, AnswersTheTargetsQuestions)
{
    command.setShellEntryType("TaskPane");
    os::ScopedVariant number(0), reference, text, date;
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &number;
    text.vt = VT_BSTR;
    date.vt = VT_DATE;
    // The variant's type selects the form of the answer: a number through the reference, a string
    // for text, and nothing for a date. The result is E_NOTIMPL even where a value was written.
    for (VARIANT *value : {&reference, &text, &date})
        EXPECT_EQ(read("shellEntryType", value), E_NOTIMPL);
    EXPECT_EQ(number.lVal, 5);
    EXPECT_EQ(os::toQString(text.bstrVal), "TaskPane");
    EXPECT_EQ(date.vt, VT_DATE);

    command.setProperty("_APP_SRC_", "menu");
    command.setProperty("businessFrom", "shop");
    // The order matters, as all reads share one variant. The first read uses up _APP_SRC_, so the
    // second gives an empty text; businessFrom can be read again; an unknown name leaves the
    // previous shop in place.
    const std::tuple<const char *, HRESULT, const char *> reads[] = {
        {"_APP_SRC_", S_OK, "menu"},         {"_APP_SRC_", S_OK, ""},      {"businessFrom", E_NOTIMPL, "shop"},
        {"businessFrom", E_NOTIMPL, "shop"}, {"other", E_NOTIMPL, "shop"},
    };
    for (const auto &[name, result, value] : reads) {
        EXPECT_EQ(read(name, &text), result) << name;
        EXPECT_EQ(os::toQString(text.bstrVal), value) << name;
    }
}

} // namespace

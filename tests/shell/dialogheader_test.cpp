/*
 * Drives the chart dialog's header and the gallery toolbar, and checks what a click does to the
 * dialog, the host's window and the logged events. Most tests start a TestHost with chosen
 * settings, open the chart dialog on it and find widgets by object name or tool tip. The settings
 * go in with the host, before the dialog builds its widgets. Effects that arrive through the event
 * loop are awaited with waitUntil. Two tests call the building functions on bare widgets instead,
 * to see them without the rest of the dialog.
 */
#include "shell/dialog/dialogheader.h"

#include "services/paths/pageaddresses.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/gallery/gallerytoolbar.h"
#include "standin/app/mainwindow.h"
#include "support/fakebrowser.h"
#include "support/insertchart.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/webpage.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "widgets/web/ktilbopopupwebbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLayout>

namespace {

/// The classes of the header's last widgets, in the order of its layout.
QStringList headerTail(const QDialog *dialog, int count)
{
    // With ten items in the row and a count of four, the loop reads indexes 6 to 9. The row must
    // hold at least count items and the ones read must be widgets: for a spacer, widget() is null.
    QStringList classes;
    const QLayout *row = dialog->findChild<QWidget *>("header")->layout();
    for (int i = row->count() - count; i < row->count(); ++i)
        classes.append(row->itemAt(i)->widget()->metaObject()->className());
    return classes;
}

// Clicks the first button whose tool tip matches exactly, anywhere in the dialog and not just in
// its header. When none matches, the failure is recorded but the calling test goes on.
void clickHeaderButton(QDialog *dialog, const QString &toolTip)
{
    drainEvents();
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->toolTip() == toolTip)
            return clickPointer(button, button->rect().center());
    }
    ADD_FAILURE() << "no button says " << qPrintable(toolTip);
}

TEST(DialogHeader, ItsButtonsCloseTheDialogAndOpenFeedbackOrTheTaskPane)
{
    TestHost host({.settings = {{"domains/feedback", "https://feedback.example"}}});
    FakeBrowser browser;
    // A QPointer, because the click destroys the dialog: it turns null by itself, which is what
    // the waits below look for, where a plain pointer would dangle.
    QPointer dialog = openInsertChart(host);
    EXPECT_EQ(headerTail(dialog, 4), (QStringList{"QWidget", "KSeparatorLine", "KLiteButton", "KLiteButton"}));
    clickHeaderButton(dialog, "Feedback");
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));
    EXPECT_EQ(browser.opened(), QList<QUrl>{chartFeedbackUrl()});

    // The pane belongs to the host's window, so it outlives the dialog. It must start hidden, or
    // its being visible after the click would prove nothing.
    QWidget *pane = host.window()->findChild<QWidget *>("taskPane");
    ASSERT_FALSE(pane->isVisible());
    dialog = openInsertChart(host);
    clickHeaderButton(dialog, "Open in Task Pane");
    EXPECT_TRUE(waitUntil([&] { return !dialog && pane->isVisible(); }));
    EXPECT_EQ(host.window()->lastPaneRequest().params,
              (QVariantMap{{"entry", "insertchart_goto_taskpane"}, {"action", "task-chart"}}));
}

TEST(DialogHeader, IsLeftToTheHostWhenItsSwitchIsOff)
{
    TestHost host({.settings = {{"switches/TilboOnlineChartTilboHeader", false}}});
    const QDialog *dialog = openInsertChart(host);
    drainEvents();
    EXPECT_EQ(headerTail(dialog, 2), (QStringList{"KLiteLabel", "KLiteButton"}));
    EXPECT_TRUE(dialog->findChild<QWidget *>("operationHeader")->isVisible());
    EXPECT_EQ(dialog->findChild<QWidget *>("operationHeader")->property("appId"), "plotbay");
    EXPECT_FALSE(dialog->findChild<QWidget *>("learningwidget")->isVisible());
    // The login entry is not created at all, whereas the learning widget exists and is merely
    // hidden; hence one is tested for null and the other for visibility.
    EXPECT_FALSE(dialog->findChild<QWidget *>("login"));
    EXPECT_TRUE(dialog->findChild<QWidget *>("user_apply_theme"));
}

TEST(DialogHeader, SkipsWhatADialogLacks)
{
    TestHost host;
    QDialog dialog;
    for (const char *name : {"header", "chartpage", "chartUser"})
        (new QWidget(&dialog))->setObjectName(name);
    // Both functions get a dialog whose named widgets are empty, and the first also a null
    // pointer. The search below is recursive, so a widget added at any depth would raise the count
    // above three.
    buildHeader(nullptr, &dialog);
    installChartPageToolbar(&dialog);
    EXPECT_EQ(dialog.findChildren<QWidget *>().size(), 3);
}

TEST(DialogHeader, TheCurrentAccountAreaAsksForASignInAndReportsIt)
{
    TestHost host;
    QDialog *dialog = openInsertChart(host);
    // Drops what was logged while the dialog opened, so that first() below belongs to the click.
    host.clearEvents();
    clickNamed(dialog, "login");
    ASSERT_TRUE(waitUntil([&] { return !host.events("tilbo_chart_click").isEmpty(); }));
    EXPECT_TRUE(host.events("tilbo_chart_click").first().fields.value("nox").endsWith("nav_bar.login[button]"));
    EXPECT_EQ(QApplication::activeModalWidget()->objectName(), "signInDialog");
    EXPECT_TRUE(host.log().contains(R"("loginSrc":"tilbo_qel_chart19")")) << "the store learns where the sign-in began";

    host.account()->signIn("ann");
    // After the sign-in both widgets still exist, as isVisible() is called on them, but neither
    // shows.
    EXPECT_FALSE(dialog->findChild<QWidget *>("login")->isVisible());
    EXPECT_FALSE(dialog->findChild<QWidget *>("avatar")->isVisible());
}

TEST(DialogHeader, TheOlderAccountAreasPanelLeadsToTheFavourites)
{
    TestHost host({.user = "ann", .store = true, .settings = {{"switches/PrivilegeResource", false}}});
    QDialog *dialog = openInsertChart(host);
    drainEvents();
    movePointer(dialog->findChild<QWidget *>("avatar"), {10, 10});
    // Looked up under the header, so the panel has to be a descendant of it and not just some
    // window on the screen.
    auto *panel = dialog->findChild<QWidget *>("header")->findChild<KTilboPopupWebBase *>();
    ASSERT_TRUE(panel);

    ASSERT_TRUE(WebPage(panel).click(".shortcut[value=goto_collection]"));
    EXPECT_TRUE(waitUntil([&] { return dialog->findChild<QWidget *>("plotbay_collect")->isVisible(); }));
}

TEST(GalleryToolbar, TheThemeBoxesFollowEachOtherAndOnlyTheToolbarsIsRenamed)
{
    TestHost host;
    KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    state->setUseDocTheme(true);
    QDialog *dialog = openInsertChart(host);
    // Both boxes are fetched before the first click, because the toolbar's box changes its object
    // name with its state: apply_theme while checked, un_apply_theme while not. A later search by
    // the first name would miss it.
    const auto *toolbarBox = dialog->findChild<QWidget *>("chartpage")->findChild<QCheckBox *>("apply_theme");
    const auto *userBox = dialog->findChild<QCheckBox *>("user_apply_theme");
    ASSERT_TRUE(toolbarBox && userBox && userBox->isChecked());

    clickNamed(dialog, "apply_theme");
    EXPECT_FALSE(state->isUseDocTheme());
    ASSERT_FALSE(host.events("tilbo_chart_click").isEmpty());
    EXPECT_EQ(host.events("tilbo_chart_click").last().fields["nox"],
              "tilbo_chart.chartwins_classpage.category.is_doctype[button]");
    EXPECT_FALSE(userBox->isChecked());
    EXPECT_EQ(toolbarBox->objectName(), "un_apply_theme");

    clickNamed(dialog, "globalNavBtn#User");
    clickNamed(dialog, "user_apply_theme");
    EXPECT_TRUE(state->isUseDocTheme());
    EXPECT_TRUE(toolbarBox->isChecked());
    EXPECT_EQ(toolbarBox->objectName(), "apply_theme");
}

TEST(GalleryToolbar, KeepsItsMarginOnTheScrollBarsSideRightToLeft)
{
    TestHost host;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget page;
    QWidget *toolbar = createGalleryToolbar(&page);
    toolbar->setFixedWidth(600);
    page.show();
    // x() counts from the left edge in a right-to-left layout too, so 26 is the gap at the left
    // end of the toolbar, where the scroll bar then stands.
    EXPECT_EQ(toolbar->findChild<QCheckBox *>()->x(), 26);
    EXPECT_EQ(toolbar->findChild<KxLiteRadioGroup *>("screen_paymenttype")->currentItem()->data(), 0) << "All";
}

} // namespace

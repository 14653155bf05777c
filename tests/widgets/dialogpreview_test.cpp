/*
 * Shows a chart preview over a real dialog and checks what the user can do with it. The fixture
 * builds the host, the dialog with a page in it, and then the preview, and open() puts a red
 * picture into it. From there the tests act through pointer events, account changes and direct
 * state setters, and read the outcome from visibility, button texts, rendered icons and recorded
 * signals. The same preview can be opened several times within a test.
 */
#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "services/objects/keventfilter.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "widgets/controls/ktilboimagelabel.h"
#include "widgets/preview/elidedtexttooltip.h"
#include "widgets/preview/ktilbodialogpreview.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

using Preview = KTilboDialogPreview;

// Members are built in this order and destroyed in reverse, so the host outlives the widgets.
// userPage goes before its parent dialog, which keeps the dialog from deleting a member as its
// child.
class DialogPreview : public testing::Test
{
protected:
    DialogPreview()
    {
        userPage.setObjectName("chartUser");
        dialog.resize(1000, 700);
        dialog.show();
        // gtest's ASSERT macros cannot be used in a constructor, so a failed wait is recorded and
        // the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        preview = new Preview(&dialog);
    }

    void open(int kind = Preview::Free)
    {
        QPixmap picture(32, 18);
        picture.fill(Qt::red);
        preview->showPreview(picture, "7", "Sales", kind);
        drainEvents();
    }

    // Gives null when no child has that object name, and the callers dereference the result
    // unchecked.
    KLiteButton *button(const QString &name) const { return preview->findChild<KLiteButton *>(name + "@operate"); }
    static void click(QWidget *widget) { clickPointer(widget, widget->rect().center()); }

    TestHost host;
    QDialog dialog;
    QWidget userPage{&dialog};
    Preview *preview;
};

TEST_F(DialogPreview, OnlyAPlainClickOnTheBackdropClosesIt)
{
    open();
    click(preview->findChild<KTilboImageLabel *>());
    click(preview->findChild<KLiteLabel *>());
    EXPECT_TRUE(preview->isVisible());

    // A drag of 40 by 10 pixels that starts and ends on the backdrop must not count as a click,
    // though the plain click below at the same starting point does.
    QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(dialog.windowHandle(), {60, 30});
    QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, {60, 30});
    EXPECT_TRUE(preview->isVisible());

    clickPointer(preview, {20, 20});
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(DialogPreview, ButtonsReportTheirClicks)
{
    const QSignalSpy loads(preview, &Preview::loadFinish);
    preview->setNavigationEnabled(true, true);
    preview->setCollected(true, false);
    open();
    preview->showImageFailed();
    // The spy is itself a list of argument lists, so one comparison covers number, order and
    // values: true from open(), false from showImageFailed().
    EXPECT_EQ(loads, (QList<QVariantList>{{true}, {false}}));

    // "close" stands last so that the other buttons are clicked while the preview is still open.
    const std::pair<QString, void (Preview::*)()> buttons[] = {
        {"previous", &Preview::prevClicked},   {"next", &Preview::nextClicked},  {"use_btn", &Preview::insertClicked},
        {"collect", &Preview::collectClicked}, {"close", &Preview::aboutToHide},
    };
    for (const auto &[name, signal] : buttons) {
        const QSignalSpy spy(preview, signal);
        click(button(name));
        EXPECT_EQ(spy.size(), 1) << name.toStdString();
    }
}

TEST_F(DialogPreview, TheInsertButtonAsksForASignInUnlessTheTemplateIsFree)
{
    open(Preview::Free);
    EXPECT_EQ(button("use_btn")->text(), "Insert Chart");
    open(Preview::Standard);
    EXPECT_EQ(button("use_btn")->text(), "Sign In to Insert");
    // The text has to follow the account at once, without reopening the preview.
    host.account()->signIn("ann");
    EXPECT_EQ(button("use_btn")->text(), "Insert Chart");

    // Kind 7 is expected to act like Free: signing out leaves its text alone.
    open(7);
    host.account()->signOut();
    EXPECT_EQ(button("use_btn")->text(), "Insert Chart");
    open(Preview::Premium);
    EXPECT_EQ(button("use_btn")->text(), "Sign In to Insert");
}

TEST_F(DialogPreview, TheFavouriteAndInsertButtonsShowTheirState)
{
    KLiteButton *favourite = button("collect");
    // Icons have no equality of their own, so the rendered pixels are compared.
    const auto star = [favourite] { return favourite->icon().pixmap(16).toImage(); };
    preview->setCollected(true, true);
    open();
    EXPECT_TRUE(favourite->isVisible());
    EXPECT_EQ(favourite->text(), "Favourited");
    const QImage filled = star();
    preview->setCollected(true, false);
    EXPECT_EQ(favourite->text(), "Favourite");
    EXPECT_FALSE(star() == filled);
    preview->setCollected(false, false);
    EXPECT_FALSE(favourite->isVisible());

    KLiteButton *insert = button("use_btn");
    preview->setLoading(true);
    EXPECT_TRUE(insert->isWaitingStyle() && !insert->icon().isNull());
    preview->setLoading(false);
    EXPECT_FALSE(insert->isWaitingStyle() || !insert->icon().isNull());
}

TEST_F(DialogPreview, OnlyEnabledArrowsShowAndTheySwapRightToLeft)
{
    const auto arrow = [&](const QString &name) { return button(name)->icon().pixmap(46).toImage(); };
    preview->setNavigationEnabled(false, true);
    open();
    EXPECT_TRUE(button("previous")->icon().isNull());
    const QImage forward = arrow("next");
    // Two null images compare equal, so a missing arrow would otherwise satisfy the comparison
    // after the swap.
    ASSERT_FALSE(forward.isNull());

    QApplication::setLayoutDirection(Qt::RightToLeft);
    preview->setNavigationEnabled(true, true);
    open();
    EXPECT_TRUE(arrow("previous") == forward);
    EXPECT_FALSE(arrow("next") == forward);
}

TEST_F(DialogPreview, CoversItsOwnerAndBringsBackThePageThatItHid)
{
    QList<bool> restoringAtShow;
    // Records the flag at the moment the page is shown again, as it is already back to false once
    // close() returns. Answering false lets the event go on to the page.
    const KEventFilter filter(&userPage, [&](QObject *, QEvent *event) {
        if (event->type() == QEvent::Show)
            restoringAtShow.append(Preview::isRestoringRelatedWidget());
        return false;
    });

    open();
    EXPECT_FALSE(userPage.isVisible());
    EXPECT_FALSE(Preview::isRestoringRelatedWidget());
    dialog.resize(1100, 720);
    EXPECT_EQ(preview->size(), QSize(1100, 720));
    preview->close();
    EXPECT_EQ(restoringAtShow, QList{true});
    EXPECT_FALSE(Preview::isRestoringRelatedWidget());

    // A page that was hidden before the preview opened must stay hidden after it closes.
    userPage.hide();
    open();
    preview->close();
    EXPECT_FALSE(userPage.isVisible());
}

TEST(ElidedTextTooltip, OnlyATextThatDoesNotFitReplacesTheToolTip)
{
    KLiteButton button;
    button.setFixedWidth(60);
    button.setText("Much too long for it");
    setElidedTextTooltip(&button);
    // The short text fits, so the second call must leave the earlier tooltip as it is, not clear
    // it.
    button.setText("Ok");
    setElidedTextTooltip(&button);
    EXPECT_EQ(button.toolTip(), "Much too long for it");
}

} // namespace

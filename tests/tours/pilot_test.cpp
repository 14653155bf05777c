/*
 * Walks a signed-out user through the gallery: one template click brings up sign-in, a second
 * closes the dialog, and the recorded run is matched last.
 */
#include "support/contract.h"
#include "support/galleryrig.h"

#include <QLineEdit>
#include <QTest>

TEST(Tours, Pilot)
{
    GalleryRig rig({.app = "qel"});
    ContractRecord record("pilot", rig.host, &rig.server);
    record.ignoreRequests("/pictures/");
    record.countRequests("/icons/");
    record.step("open the dialog signed out");
    const ChartGallery gallery = rig.openLoaded();
    record.step("click a template");
    gallery.click(secondChart);
    auto *name = waitForVisible(rig.dialog, "signInDialog")->findChild<QLineEdit *>();
    record.snapshot();
    QTest::keyClicks(name, "ann");
    QTest::keyClick(name, Qt::Key_Return);
    // Sign-in finishes some time after Return, and the second click must not arrive while still
    // signed out.
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
    record.step("click it again");
    gallery.click(secondChart);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(record.matches());
}

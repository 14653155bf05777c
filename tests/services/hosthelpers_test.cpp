/*
 * Checks small helpers that read the dialog around a widget, run named dialog actions, open web
 * addresses, and spell codes, ids and colours. The dialog tests need no host: they build dialogs
 * carrying the properties, tabs and slot that the helpers look up. The browser test nests one fake
 * inside the lifetime of another to tell which of them receives an address. Palette lookups read
 * the theme of a TestHost, which must exist before the first lookup.
 */
#include "services/dialog/insertchartdialog.h"
#include "services/host/theme.h"
#include "services/util/openurl.h"
#include "services/util/smallservices.h"
#include "servicetest.h"
#include "support/fakebrowser.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Records the area that an action asks for. The slot is what sets it apart from a plain QDialog,
// for which goto_collection is refused even with the tabs in place.
class FakeDialog : public QDialog
{
    Q_OBJECT
public:
    QString area;

public slots:
    void setChartTypeIndex(const QString &name) { area = name; }
};

TEST(InsertChartDialogHelpers, ReadTheDialogAroundAWidget)
{
    QDialog dialog;
    // The widget sits two levels below the dialog, so the helper has to climb the parents. The
    // dialog owns both widgets and deletes them.
    auto *widget = new QWidget(new QWidget(&dialog));
    dialog.setProperty("entrance", "ribbon");
    EXPECT_EQ(dialogEntrance(widget), "ribbon");
    EXPECT_EQ(dialogZoneCode(nullptr), "insol");
    dialog.setProperty("isVyxMaster", true);
    EXPECT_EQ(dialogZoneCode(widget), "nvyxtb");
    // Both flags are set from here on, which shows that the pivot flag outranks the master flag.
    dialog.setProperty("isPivotChart", true);
    EXPECT_EQ(dialogZoneCode(widget), "pivtb");
}

/// The recent and favourite tabs of the user's area.
QTabWidget *addUserTabs(QDialog *dialog)
{
    auto *tabs = new QTabWidget(dialog);
    tabs->setObjectName("usertabs");
    tabs->addTab(new QWidget, {});
    tabs->addTab(new QWidget, {});
    return tabs;
}

TEST(InsertChartDialogHelpers, RunOnlyTheKnownActions)
{
    FakeDialog dialog;
    EXPECT_FALSE(runDialogAction(&dialog, "goto_recent"));
    QTabWidget *tabs = addUserTabs(&dialog);

    EXPECT_TRUE(runDialogAction(&dialog, "goto_collection"));
    // Action names are case-sensitive. The next line also proves that the refused call left the
    // tab at 1.
    EXPECT_FALSE(runDialogAction(&dialog, "Goto_recent"));
    EXPECT_EQ(std::tuple(dialog.area, tabs->currentIndex()), std::tuple("User", 1));
    EXPECT_TRUE(runDialogAction(&dialog, "goto_recent"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    // A dialog without the user's area keeps its tabs as they are.
    QDialog other;
    QTabWidget *otherTabs = addUserTabs(&other);
    EXPECT_FALSE(runDialogAction(&other, "goto_collection"));
    EXPECT_EQ(otherTabs->currentIndex(), 0);

    dialog.show();
    EXPECT_TRUE(runDialogAction(&dialog, "close_dialog"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(runDialogAction(nullptr, "close_dialog"));
}

TEST(OpenUrl, HandsOnlyWebAddressesToEitherBrowser)
{
    // With a host the first four pass the safety check, so only the scheme keeps them out; the last one fails it.
    const QString others[] = {"file:///etc/passwd", "file://localhost/etc/passwd", "ftp://host.invalid/x",
                              "smb://host.invalid/s", "https://someone@example.invalid/x"};
    FakeBrowser system;
    {
        const FakeOwnBrowser own;
        for (const QString &url : others)
            openUrlIfSafe(url);
        // The scheme is compared without regard to case, and this browser receives the address
        // exactly as written.
        openUrlIfSafe("HTTPS://example.invalid/a");
        EXPECT_EQ(own.opened, QStringList("HTTPS://example.invalid/a"));
    }
    for (const QString &url : others)
        openUrlIfSafe(url);
    openUrlIfSafe("HTTPS://example.invalid/b");
    // QUrl lower-cases the scheme, hence https here. The list holds nothing else, so the first
    // address went to the inner browser alone.
    EXPECT_EQ(system.opened(), QList<QUrl>{QUrl("https://example.invalid/b")});
}

TEST(SmallServices, SpellCodesIdsAndColoursAsPagesReadThem)
{
    // Lookup ignores case, as Column and SCATTER show. Types such as bar or stock answer with
    // their own name, and a type without a code gives "unkown", spelt exactly so.
    const std::pair<QString, QString> codes[] = {{"Column", "scl"},        {"area", "sar"},      {"bar", "bar"},
                                                 {"line", "sln"},          {"pie", "spi"},       {"radar", "srd"},
                                                 {"doughnut", "doughnut"}, {"stock", "stock"},   {"combo", "combo"},
                                                 {"SCATTER", "ssc"},       {"treemap", "unkown"}};
    for (const auto &[name, code] : codes)
        EXPECT_EQ(chartTypeCodeName(name), code);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(newIdString()).hasMatch());
    // Alpha stays on the 0 to 255 scale: 128 is written as 128, not as 0.5.
    EXPECT_EQ(colorToRgbaText(QColor(255, 0, 0, 128)), "rgba(255,0,0,128)");

    // Each palette answers its own tokens only.
    const TestHost host;
    EXPECT_EQ(commonThemePaletteColor("qn-color-accent", Qt::red), QColor("#2f6fed"));
    EXPECT_EQ(commonPaletteColorRgba("loading-01", Qt::red), "rgba(243,245,248,255)");
    // A token of the other palette returns the colour passed in as the fallback.
    EXPECT_EQ(commonPaletteColor("qn-color-accent", Qt::red), Qt::red);
}

} // namespace

#include "hosthelpers_test.moc"

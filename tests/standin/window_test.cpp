/*
 * Drives a whole application window with synthetic pointer and key input and checks what reaches
 * its document, its undo stack and its files. The helpers at the top turn page rectangles, text
 * and gallery indexes into events, and let the window settle where a result depends on it. Later
 * checks in a test build on the selection and the undo steps that earlier lines leave behind, so
 * the order of the lines counts.
 */
#include "hullkit/kgalleryview.h"
#include "hullkit/kgalleryviewitem.h"
#include "hullkit/kpopupwidget.h"
#include "hullkit/kquickhelpbutton.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/mainwindow.h"
#include "support/documents.h"
#include "support/insertchart.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The rectangle is in page coordinates. The click goes to the centre of the part inside the shape
// area, so a shape that is partly out of view is still hit where it shows.
void clickPage(TestHost &host, const QRect &pageRect)
{
    DocumentView *view = host.window()->documentView();
    clickPointer(view->viewport(), (view->mapFromPage(pageRect) & view->shapeArea()).center());
}

// Keys go to the window, so the focus decides which widget gets them. The final key settles what
// becomes of the text: Return commits it, Escape drops it and Shift leaves it still being typed.
// With an empty text only the final key is sent.
void type(TestHost &host, const QString &text, Qt::Key finalKey)
{
    for (const QChar character : text)
        QTest::keyClick(host.window()->windowHandle(), character.toLatin1());
    QTest::keyClick(host.window()->windowHandle(), finalKey);
}

QStringList quickHelpButtons(TestHost &host)
{
    // The bar follows the selection with a delay, so its buttons are read only when the window is
    // idle.
    waitForIdle();
    QStringList names;
    for (const QWidget *button : host.window()->findChildren<KQuickHelpButton *>()) {
        if (button->isVisible())
            names.append(button->objectName());
    }
    return names;
}

void clickGalleryItem(KGalleryView *view, int index)
{
    // An item's geometry counts only after pending layout events, and has to be mapped from the
    // gallery's contents to the view.
    drainEvents();
    clickPointer(view, view->mapToViewRect(view->element(index)->geometry()).center());
}

class Window : public testing::TestWithParam<const char *>
{
};

TEST_P(Window, SelectsRestylesDeletesAndUndoesByName)
{
    TestHost host({.app = GetParam()});
    Document &document = host.document();
    // A copy, so that the state before any edit can be compared after the undo.
    const Shape chart = *document.selectedShape();
    const auto *undo = host.window()->findChild<QAbstractButton *>("Undo");
    auto *styles = host.window()->findChild<KGalleryView *>("LocalChartStyles");

    // No shape lies under this corner of the page, so the click clears the selection.
    clickPage(host, {0, 0, 20, 20});
    EXPECT_THAT(quickHelpButtons(host), IsEmpty());
    EXPECT_FALSE(styles->isEnabled());
    EXPECT_FALSE(undo->isEnabled());

    clickPage(host, chart.geometry);
    EXPECT_EQ(quickHelpButtons(host).size(), 2);
    clickGalleryItem(styles, 2);
    EXPECT_EQ(document.shape(chart.id)->chart->style, charts::presetStyles()[2]);
    waitForIdle();
    EXPECT_EQ(undo->text(), "Undo Change Chart Style");
    clickNamed(host.window(), "Undo");
    EXPECT_EQ(*document.shape(chart.id), chart);

    clickPage(host, chart.geometry);
    type(host, {}, Qt::Key_Delete);
    EXPECT_EQ(document.shape(chart.id), nullptr);
    QTest::keyClick(host.window()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(document.shape(chart.id), nullptr);
}

// The value serves as the test's name too, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryApp, Window, testing::Values("orv", "qel", "vyx"),
                         [](const auto &info) { return std::string(info.param); });

TEST(Sheet, EditsCellsAndSavesThem)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.json");
    QString error;
    ASSERT_TRUE(saveContent(sampleContent(AppKind::Spreadsheet), path, &error));
    TestHost host({.document = path});

    // One cell width and one cell height from the corner lies the cell in row 1, column 1, counted
    // from zero.
    clickPage(host, {{CellSize.width(), CellSize.height()}, CellSize});
    type(host, "99", Qt::Key_Return);
    type(host, "7", Qt::Key_Escape);
    // Return moved the selection down to row 2 of column 1, and Escape left it there. The dropped
    // 7 made no undo step.
    EXPECT_EQ(host.document().selection().cells, QRect(1, 2, 1, 1));
    EXPECT_EQ(host.document().undoStack().count(), 1);

    // Text that is still being typed when the user turns to another sheet stays on its own.
    type(host, "8", Qt::Key_Shift);
    auto *tabs = host.window()->findChild<QTabBar *>("pageTabs");
    clickPointer(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(host.document().selection().page, 1);

    QTest::keyClick(host.window()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    const std::optional<Content> saved = loadContent(path, &error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pages[0].cell(1, 1), "99");
    // The row comes first here, while the QRect above has the column first.
    EXPECT_EQ(saved->pages[0].cell(2, 1), "8");
    EXPECT_EQ(saved->pages[1].cells, sampleContent(AppKind::Spreadsheet).pages[1].cells);
}

class Closing : public testing::TestWithParam<QMessageBox::StandardButton>
{
};

TEST_P(Closing, AsksAboutUnsavedChanges)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.json");
    QString error;
    ASSERT_TRUE(saveContent(sampleContent(AppKind::Spreadsheet), path, &error));
    TestHost host({.document = path});
    clickPage(host, {{CellSize.width(), CellSize.height()}, CellSize});
    type(host, "99", Qt::Key_Shift);

    // The window refuses to close and returns at once, with the question left open as its child
    // for the test to answer.
    EXPECT_FALSE(host.window()->close());
    const auto *question = host.window()->findChild<QMessageBox *>();
    ASSERT_TRUE(question);
    question->button(GetParam())->click();
    drainEvents();

    // Of the three answers only Cancel keeps the window, and only Save brings the 99 into the
    // file.
    EXPECT_EQ(host.window()->isVisible(), GetParam() == QMessageBox::Cancel);
    EXPECT_EQ(loadContent(path, &error).value().pages[0].cell(1, 1) == "99", GetParam() == QMessageBox::Save);
}

INSTANTIATE_TEST_SUITE_P(Answers, Closing,
                         testing::Values(QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel));

TEST(ChartData, IsEditedInOneStep)
{
    TestHost host;
    clickNamed(host.window(), "EditChartData");
    auto *dialog = host.window()->findChild<QDialog *>("ChartDataDialog");
    // Row 1, column 0 is the second value of the first series.
    dialog->findChild<QTableWidget *>()->item(1, 0)->setText("12.5");
    dialog->accept();
    EXPECT_THAT(host.document().selectedShape()->chart->data.series[0].values, ElementsAre(43, 12.5, 62, 78));
    EXPECT_EQ(host.document().undoStack().count(), 1);
}

TEST(QuickHelpBar, OffersTheCommandsOfEachKindOfChart)
{
    TestHost host;
    EXPECT_THAT(quickHelpButtons(host), ElementsAre("QuickBar_ChangeChartStyles", "KxQelOnlineChartQhbCommand"));

    clickNamed(host.window(), "QuickBar_ChangeChartStyles");
    const QPointer popup = QApplication::activePopupWidget();
    ASSERT_TRUE(qobject_cast<KPopupWidget *>(popup));
    clickNamed(popup, "showAllStyles");
    clickGalleryItem(popup->findChild<KGalleryView *>("localStyles"), 5);
    EXPECT_EQ(host.document().selectedShape()->chart->style, charts::presetStyles()[5]);
    EXPECT_FALSE(popup->isVisible());

    // A selection made in the document, without the pointer, must update the bar as well.
    host.document().selectShapes({firstShapeOf(host.document(), charts::Kind::Dynamic)});
    EXPECT_THAT(quickHelpButtons(host), ElementsAre("KxOnlineDychartQhCommand"));
    host.document().selectShapes({firstShapeOf(host.document(), charts::Kind::Web)});
    EXPECT_THAT(quickHelpButtons(host), ElementsAre("KxOnlineWebchartQhCommand"));
    host.document().selectShapes({firstShapeOf(host.document(), std::nullopt)});
    EXPECT_THAT(quickHelpButtons(host), IsEmpty());
}

TEST(InsertChartDialog, KeepsToTheBuiltInChartsWhileTheDocumentIsCoEdited)
{
    TestHost host;
    host.document().setMode({.coEdited = true});
    QDialog *dialog = openInsertChart(host);
    EXPECT_EQ(dialog->findChild<QWidget *>("onlinepreview"), nullptr);

    pickChartType(dialog, "stacked-bar");
    clickNamed(dialog, "insertLocalChart");
    EXPECT_EQ(host.document().selectedShape()->chart->type, charts::chartTypeCode("stacked-bar"));
    EXPECT_EQ(host.document().undoStack().undoText(), "Insert Chart");
}

} // namespace

/*
 * Finds widgets by object name and clicks them, to open the Insert Chart dialog and move about in
 * it. The pick functions come down to clickNamed, which waits for its target, so they can be
 * called while the dialog is still filling. A failed assertion in clickNamed leaves only that
 * function; its callers carry on.
 */
#include "support/insertchart.h"

#include "standin/app/mainwindow.h"
#include "standin/charts/charttype.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScrollArea>

#include <gtest/gtest.h>

void clickNamed(QWidget *parent, const QString &objectName)
{
    QWidget *target = nullptr;
    // Searches anew at each check, as the widget may be added, shown or enabled late. Of several
    // that qualify, the last one found is clicked.
    const auto found = [&] {
        for (QWidget *widget : parent->findChildren<QWidget *>(objectName)) {
            if (widget->isVisible() && widget->isEnabled())
                target = widget;
        }
        return target != nullptr;
    };
    // A widget that was just added has its place only after the layouts have run.
    ASSERT_TRUE(waitUntil(found)) << "nothing to click is named " << qPrintable(objectName);
    drainEvents();
    for (QWidget *ancestor = target; !ancestor->isWindow(); ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(ancestor))
            area->ensureWidgetVisible(target);
    }
    clickPointer(target, target->rect().center());
}

QDialog *openInsertChart(TestHost &host)
{
    drainEvents();
    clickNamed(host.window(), "InsertChart");
    auto *dialog = host.window()->findChild<QDialog *>("InsertChartDialog");
    // Throws because a fatal GoogleTest assertion cannot be used in a function that returns a
    // value.
    if (!dialog)
        throw std::runtime_error("the Insert Chart dialog did not open");
    dialog->activateWindow();
    EXPECT_TRUE(waitUntil([dialog] { return dialog->isActiveWindow(); }));
    return dialog;
}

/// Clicks a first-level entry, unless it is current, and then one of its tabs, unless that is current by then.
static void pickInTypeList(QDialog *dialog, const QString &entryName, const QString &tabName)
{
    const auto isCurrent = [dialog](const QString &name) {
        const auto *button = dialog->findChild<QAbstractButton *>(name);
        return button && button->isChecked();
    };
    if (isCurrent("navTab#scene"))
        clickNamed(dialog, "navTab#type");
    const bool otherCategory = !isCurrent(entryName);
    if (otherCategory)
        clickNamed(dialog, entryName);
    // If the entry was current from the start, the tab is clicked even when it is already checked.
    // After a change of entry, the click is left out when the entry came up on the wanted tab.
    if (!otherCategory || !isCurrent(tabName))
        clickNamed(dialog, tabName);
}

void pickChartType(QDialog *dialog, const QString &typeKey)
{
    const standin::charts::ChartType *type = standin::charts::findChartType(typeKey);
    ASSERT_TRUE(type) << qPrintable(typeKey);
    pickInTypeList(dialog, "globalNavBtn#" + type->category().toLower(), QString("sliderNavBtn#") + type->key);
}

void pickScene(QDialog *dialog, const QString &title)
{
    clickNamed(dialog, "navTab#scene");
    if (!title.isEmpty())
        clickNamed(dialog, "globalSceneNavBtn#" + title);
}

void pickMap(QDialog *dialog, const QString &key)
{
    pickInTypeList(dialog, "globalOperationNavBtn#Map", "sliderOperationNavBtn#" + key);
}

#pragma once

#include <QString>

class QDialog;
class QWidget;
class TestHost;

// These drive the host's window and its Insert Chart dialog with the mouse, as a user would.

/// Clicks the middle of the visible widget of that name, scrolling it into view first. It waits for the widget to be
/// there and enabled, and fails the test when it never is.
void clickNamed(QWidget *parent, const QString &objectName);

/// Clicks the ribbon's Insert Chart and answers the dialog, active and on clustered columns. It deletes itself when it
/// closes.
QDialog *openInsertChart(TestHost &host);

/// Goes to a type, such as "stacked-bar". Coming from another category, that category's last type is shown on the way.
void pickChartType(QDialog *dialog, const QString &typeKey);
/// Goes to the scene of that title, once the store has sent the scenes; to the first one without a title.
void pickScene(QDialog *dialog, const QString &title = {});
/// Goes to a map category, such as "dschart_world", once the store has sent them.
void pickMap(QDialog *dialog, const QString &key);

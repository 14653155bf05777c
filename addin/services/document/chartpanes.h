#pragma once

#include <QString>

class QObject;
class QWidget;

// Panes and windows that the chart core shows for the add-in. Without the core they answer false or null.

/// Opens the chart task pane, on a search when there is a keyword.
bool openChartTaskPane(const QString &keyword, const QString &entry);

bool openChartProcessPane(const QString &firstEntry, const QString &secondEntry);
/// Opens the chart process pane in its automatic mode, as after every apply.
bool isTaskAutoChart();

QObject *createCorePreviewWindow(QWidget *mainWindow, QWidget *parent, QObject *jsApi, const QString &ownerName,
                                 int value);

#pragma once

#include <QString>

class QObject;

// The host's Insert Chart dialog, known only by its properties and slots. Every function takes null.

enum class DialogUserTab { Recent = 0, Collection = 1 };

/// Where the dialog around the widget was opened from.
QString dialogEntrance(QObject *widget);
/// "pivtb", "nvyxtb" or "insol", for the dialog around the widget.
QString dialogZoneCode(QObject *widget);

/// These two ask the object itself, not its ancestors.
bool isPivotChartDialog(QObject *object);
bool isSlideMasterDialog(QObject *object);

bool switchDialogUserTab(QObject *dialog, DialogUserTab tab);
bool gotoCollectionTab(QObject *dialog);
/// Knows "close_dialog", "goto_recent" and "goto_collection".
bool runDialogAction(QObject *dialog, const QString &action);

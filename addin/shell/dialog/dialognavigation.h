#pragma once

#include "services/store/floorparsers.h"

class QDialog;
class QObject;

// The Insert Chart dialog draws its own navigation; these add to it through the dialog's invokable methods.
// Answers that arrive after the dialog, or the command, is gone are dropped.

/// Marks chart categories as "hot" or "new", as the store says.
void requestCategoryBadges(QDialog *dialog);

/// Adds the store's scenes and the "Dynamic Chart" category, as far as the store's campaign switches them on.
void startSceneNavigation(QDialog *dialog, QObject *command);

/// Adds those of the three map categories that the store has.
void buildMapNavigation(QDialog *dialog, QObject *command, const CategoryMap &categories);

#pragma once

class QDialog;
class QObject;

/// Adds the add-in's controls to the Insert Chart dialog's header row and user tab bar. Whatever the dialog lacks
/// is skipped.
void buildHeader(QObject *command, QDialog *dialog);

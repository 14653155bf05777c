#pragma once

class QDialog;
class QWidget;

/// The page of the "Dynamic Chart" category, a child of the dialog. Showing it closes the dialog and opens the host's
/// web chart gallery; its text and buttons are for a dialog that stays open all the same.
QWidget *createOtherChartPage(QDialog *dialog);

#pragma once

class KLiteCheckBox;
class QDialog;
class QWidget;

/// The row above a gallery: the payment-type filter and the "Use Document Theme" check box.
QWidget *createGalleryToolbar(QWidget *parent);

/// Puts that row on top of the dialog's chart-type page, and lets the filter steer the page's gallery.
void installChartPageToolbar(QDialog *dialog);

// Both boxes show and set the per-app switch, and so follow each other.
KLiteCheckBox *createToolbarDocThemeCheckBox(QWidget *parent);
KLiteCheckBox *createUserTabDocThemeCheckBox(QWidget *parent);

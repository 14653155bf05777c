#pragma once

class KxLiteRadioGroup;
class QScrollArea;
class QWidget;

/// Which templates a gallery lists. The values are the template service's.
enum class PaymentType { All = 0, Free = 1, Vip = 3 };

/// The All / Vip / Free switch above a gallery, named "screen_paymenttype" and with its reporter installed.
/// Connect its currentIndexChanged() to KxChartGalleryView::onMobanTypeChanged().
KxLiteRadioGroup *createPaymentTypeFilter(QWidget *parent);

/// The frameless, vertically scrolling area that holds a gallery. Its bar is a KLiteScrollBar.
QScrollArea *createGalleryScrollArea(QWidget *parent);

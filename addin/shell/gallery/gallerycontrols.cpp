/*
 * Creates the payment filter and the scroll area that galleries share, so that they look and
 * report alike. Neither is connected to a gallery here. The caller does that, finding the filter
 * by its object name and reading the chosen type from the item's data.
 */
#include "shell/gallery/gallerycontrols.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitescrollbar.h"
#include "dizaver/klitestyle.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "widgets/controls/kxliteradiogroup.h"

#include <QCoreApplication>
#include <QScrollArea>

KxLiteRadioGroup *createPaymentTypeFilter(QWidget *parent)
{
    auto *filter = new KxLiteRadioGroup(parent);
    filter->setProperty("{payment_type}", QString());
    KxChartDialogButtonReporter::install("payment_type", filter);
    filter->applyThemeClass(KDrawHelper::getObjectThemeClassName(filter));
    filter->setObjectName("screen_paymenttype");

    // The item's data holds the enum's number, which is not its position: Vip is at index 1 but
    // carries 3. The texts are translated in the gallery view's context.
    const auto add = [filter](const char *text, PaymentType type) {
        filter->addItem(QCoreApplication::translate("KxChartGalleryView", text), static_cast<int>(type));
    };
    add("All", PaymentType::All);
    add("Vip", PaymentType::Vip);
    add("Free", PaymentType::Free);
    // Index 0 must remain All, because KxChartGalleryView::startOver() resets the filter by that
    // index. It is selected before a caller can connect, so this first choice triggers no load.
    filter->setCurrentIndex(0);
    return filter;
}

QScrollArea *createGalleryScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    auto *bar = new KLiteScrollBar(area);
    bar->setAutoFillBackground(false);
    bar->setSubLineVisible(false);
    bar->setAddLineVisible(false);
    bar->setThickness(dp(16));
    bar->setSliderContentsMargins(KLiteStyle::dpiScaledMargins(5, 0, 5, 12));
    area->setVerticalScrollBar(bar);

    area->viewport()->setStyleSheet("background: transparent");
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setProperty("vantorName", "qs_chartPreview_scrollArea");
    area->setFrameShape(QFrame::NoFrame);
    // The gallery takes the width of the viewport, which suits a view that cannot scroll sideways
    // and fits its items on resize.
    area->setWidgetResizable(true);
    return area;
}

#include "shell/gallery/kxchartoperationwidget.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "services/dialog/insertchartdialog.h"
#include "services/host/client.h"
#include "services/objects/ancestors.h"
#include "shell/gallery/gallerycontrols.h"
#include "shell/gallery/kxchartoperationgalleryview.h"
#include "shell/gallery/kxonlinenewmappopupwidget.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "widgets/controls/kxliteradiogroup.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QUrlQuery>
#include <QVBoxLayout>

KxChartOperationWidget::KxChartOperationWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("mappage");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(dp(12));
    layout->addWidget(createToolbar());
    layout->addWidget(createGalleryArea());
}

QWidget *KxChartOperationWidget::createToolbar()
{
    auto *toolbar = new QWidget(this);
    toolbar->setObjectName("toolbar");
    toolbar->setFixedHeight(dp(28));

    m_paymentFilter = createPaymentTypeFilter(this);
    m_paymentFilter->setFixedHeight(dp(24));

    auto *button = new KLiteButton(this);
    button->setObjectName("newmap");
    button->setCursor(Qt::PointingHandCursor);
    button->setText(tr("custom map"));
    button->setIcon(QIcon(":/icons/newmap.svg"));
    button->setIconSize({dp(16), dp(16)});
    button->setFixedHeight(dp(24));
    button->applyThemeClass("KLiteButton-Minor-Icon");
    connect(button, &KLiteButton::clicked, this, &KxChartOperationWidget::onShowNewMapPage);

    auto *layout = new QHBoxLayout(toolbar);
    layout->setContentsMargins(KRTLHelper::toVisualMargins(QMargins(0, 0, 28, 0)));
    layout->setSpacing(dp(10));
    layout->addWidget(m_paymentFilter);
    layout->addStretch();
    layout->addWidget(button);
    return toolbar;
}

QWidget *KxChartOperationWidget::createGalleryArea()
{
    QScrollArea *area = createGalleryScrollArea(this);
    auto *view = new KxChartOperationGalleryView(area);
    if (const auto *dialog = nearest<QDialog>(this))
        connect(dialog, SIGNAL(chartOperationChanged(QString)), view, SLOT(onOperationChanged(QString)));
    connect(this, &KxChartOperationWidget::sigNewMap, view, &KxChartOperationGalleryView::onNewMap);
    connect(m_paymentFilter, &KxLiteRadioGroup::currentIndexChanged, view, &KxChartGalleryView::onMobanTypeChanged);
    area->setWidget(view);
    return area;
}

void KxChartOperationWidget::createNewMapPopup()
{
    QUrl url(domainUrl("tilboclientweb") + "/tilbo-ds/extend-page/index.html");
    QUrlQuery query(url);
    query.addQueryItem("entrance", dialogZoneCode(this));
    query.addQueryItem("upperEntrySource", dialogEntrance(this));
    query.addQueryItem("preNox", dialogPageNox(this));
    url.setQuery(query);

    m_newMapPopup = new KxOnlineNewMapPopupWidget(this);
    m_newMapPopup->init(url.toString(), "newmap_chartoperation");
    m_newMapPopup->setWindowSize({540, 484});
    connect(m_newMapPopup, &KxOnlineNewMapPopupWidget::sigNewMap, this, &KxChartOperationWidget::sigNewMap);
}

void KxChartOperationWidget::onShowNewMapPage()
{
    auto *button = qobject_cast<KLiteButton *>(sender());
    if (!button)
        return;
    if (!m_newMapPopup)
        createNewMapPopup();

    // The popup hangs from the button's outer edge, and so over the gallery.
    const QRect edge = button->geometry();
    const int x = isRightToLeft() ? edge.left() : edge.right() - m_newMapPopup->width() + dp(1);
    m_newMapPopup->showPopup(button, button->mapFromParent({x, dp(10)}));
}

#include "moc_kxchartoperationwidget.cpp"

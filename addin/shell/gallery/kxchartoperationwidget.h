#pragma once

#include <QVariantMap>
#include <QWidget>

class KxLiteRadioGroup;
class KxOnlineNewMapPopupWidget;

/// The map page of the Insert Chart dialog: a toolbar with the "custom map" button above the gallery of maps.
class KxChartOperationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxChartOperationWidget(QWidget *parent);

signals:
    /// The user has finished a map on the custom map page.
    void sigNewMap(const QVariantMap &data);

private slots:
    /// The sender must be the button from which the page is to hang.
    void onShowNewMapPage();

private:
    QWidget *createToolbar();
    QWidget *createGalleryArea();
    void createNewMapPopup();

    KxOnlineNewMapPopupWidget *m_newMapPopup = nullptr;
    KxLiteRadioGroup *m_paymentFilter = nullptr;
};

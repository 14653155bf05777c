#pragma once

#include "web/views/kxonlinechartgalleryview.h"

#include <QPointer>

#include <functional>

class KxOnlineChartGalleryCommand;

/// A page of the store inside the Insert Chart dialog: the recent charts or the favourites.
/// It loads nothing until the dialog invokes loadOnlineChart().
class KxOnlineChartDialogView : public KxOnlineChartGalleryView
{
    Q_OBJECT

public:
    KxOnlineChartDialogView(QWidget *parent, KxOnlineChartGalleryCommand *owner, const QString &name);

    /// Closes the dialog.
    void closeWindow(CloseReason reason) override;

public slots:
    /// Does nothing while the page is there already.
    void loadOnlineChart();
    /// The builder runs at each load, so that the address tells where the user has just come from.
    void setUrlBuilder(std::function<QString()> builder);

protected:
    void showEvent(QShowEvent *event) override;
    dizaver::KxCommonJsApi *initJsObject() override;
    QWidget *createWaitingWidget() override;

private:
    QPointer<KxOnlineChartGalleryCommand> m_owner;
    std::function<QString()> m_urlBuilder;
};

#pragma once

#include "web/views/kxonlinechartgalleryview.h"

#include <QPointer>

class KxOnlineChartGalleryCommand;

/// The page in the drop-downs of the quick insert buttons. The property "chartType" names the type that it shows.
class PlotbayTypeQuickDialog : public KxOnlineChartGalleryView
{
    Q_OBJECT
public:
    PlotbayTypeQuickDialog(QWidget *parent, const QString &name, KxOnlineChartGalleryCommand *owner);

    /// Tells the page which type its drop-down was opened for.
    void showChartType(const QString &type, const QString &url);
    QSize sizeHint() const override;

public slots:
    // The host calls these by name.
    /// Switches between the height that suits the main window and a compact one.
    void setDropMenuHeight(bool normal);
    void getDropMenuInfo(QVariantMap &info);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    dizaver::KxCommonJsApi *initJsObject() override;

private:
    void updateAdaptiveHeight();
    void applyFixedHeight(int height);

    QPointer<KxOnlineChartGalleryCommand> m_owner;
    bool m_shown = false;
    bool m_normal = true;
    int m_adaptiveHeight = 0;
};

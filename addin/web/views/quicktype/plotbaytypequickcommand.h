#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"
#include "web/views/quicktype/ktilbocommoncommand.h"

/// Fills the drop-downs of the quick insert buttons. They share one page, which is told the chart type each time.
class PlotbayTypeQuickCommand : public KTilboCommonCommand<KxOnlineChartGalleryCommand>
{
    Q_OBJECT
public:
    using KTilboCommonCommand::KTilboCommonCommand;

    /// The property "chart_type" of the widget or of its nearest ancestor that has one.
    static QString chartTypeOf(const QWidget *widget);
    static QString chartTypeUrl(const QString &chartType);

    KCommand *clone(QObject *host, QObject *parent) override;
    bool isDataSourceValid() override;

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;
    QWidget *createContentWidget(QWidget *parent) override;
};

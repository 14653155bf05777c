#pragma once

#include "standin/host/document/content.h"
#include "zmo/kcharthostdatasourceprovider.h"
#include "zmo/kctchart.h"

#include <functional>

/// What a provider carries: a chart of which only the title and the data count.
struct chart::transport::KChartHostDataSourceProvider::Data
{
    standin::charts::Chart chart;
};

namespace standin {

/// The model of the chart in a shape, wherever that is kept. Every chart::KCTChart of the stand-in is one.
class ChartModel : public chart::KCTChart, private chart::KCTEditableText
{
public:
    /// Null once the chart is gone.
    virtual const Shape *shape() const = 0;
    virtual bool edit(const std::function<void(Shape &)> &change) = 0;
    /// An empty chart once it is gone.
    charts::Chart plainChart() const;

    int chartTypeEx() const override { return plainChart().type; }
    bool Is1904DateSystem() const override { return false; }
    chart::KCTSeriesCollection seriesCollection() const override;
    QVector<chart::KCTPlotGroup> coreChartsModel() const override;

    void setIsAutoTitleDeleted(bool deleted) override { m_autoTitleDeleted = deleted; }
    void ensureChartTitle() override;
    bool isChartTitleUseDataSourceText() const override;
    void updateChartTitleText() override;
    chart::KCTEditableText *titleText() override;

    QString getOnlineStyltPath() const override { return shape() ? shape()->onlineStylePath : QString(); }
    void setOnlineStyltPath(const QString &path) override;
    void setIsUseChartThemeOverride(bool override) override;
    void setStyleMarker(quint16 marker) override;

protected:
    ~ChartModel() = default;

private:
    QString formulaContext() const override;
    void updateText() override;
    void setTitle(const QString &title);

    bool m_autoTitleDeleted = true;
};

} // namespace standin

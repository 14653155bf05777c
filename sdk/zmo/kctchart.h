#pragma once

#include "zmo/kctseries.h"

namespace chart {

/// The title of a chart.
class KCTEditableText
{
public:
    /// The reference that the text is taken from; empty for a typed text.
    virtual QString formulaContext() const = 0;
    /// Tidies a typed text.
    virtual void updateText() = 0;

protected:
    ~KCTEditableText() = default;
};

/// The model of a chart: of one in a document, where every change is an edit, or of a working chart.
class KCTChart
{
public:
    virtual int chartTypeEx() const = 0;
    virtual bool Is1904DateSystem() const = 0;
    /// A copy of the series as they are now.
    virtual KCTSeriesCollection seriesCollection() const = 0;
    /// A copy of the plot groups as they are now.
    virtual QVector<KCTPlotGroup> coreChartsModel() const = 0;

    virtual void setIsAutoTitleDeleted(bool deleted) = 0;
    /// Gives a chart without a title the automatic one, unless that was deleted.
    virtual void ensureChartTitle() = 0;
    /// Whether the title is the name of the only series.
    virtual bool isChartTitleUseDataSourceText() const = 0;
    /// Takes the title from the data.
    virtual void updateChartTitleText() = 0;
    /// Null without a title.
    virtual KCTEditableText *titleText() = 0;

    /// The template file that the chart was last styled from; empty when there is none.
    virtual QString getOnlineStyltPath() const = 0;
    virtual void setOnlineStyltPath(const QString &path) = 0;
    virtual void setIsUseChartThemeOverride(bool override) = 0;
    /// Writing the style number sets the marker; 0 says that the user did not pick that style.
    virtual void setStyleMarker(quint16 marker) = 0;

protected:
    ~KCTChart() = default;
};

} // namespace chart

#pragma once

#include "os/com.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <memory>

class IKShape;

namespace chart {
class KCTChart;
namespace transport {
class KChartHostDataSourceProvider;
}
} // namespace chart
namespace oldapi {
class ZmoChart;
}

/// A provider together with the function that it must be released through.
struct KDataSourceProviderPair
{
    void (*release)(chart::transport::KChartHostDataSourceProvider *) = nullptr;
    chart::transport::KChartHostDataSourceProvider *provider = nullptr;
};

/// A chart outside any document, which can be changed freely.
class IKWorkingChart
{
public:
    virtual ~IKWorkingChart() = default;

    virtual chart::KCTChart *chartModel() = 0;
};

/// A web chart of the document. Valid until the selection changes.
class IKWebChart
{
public:
    virtual bool isQuickHelpEnabled() const = 0;

protected:
    ~IKWebChart() = default;
};

/// The chart core's operations on the active document. "The current chart" is one of the suite's own charts that is
/// selected alone. An action is true on success, and otherwise leaves the document as it was.
class IKTilboChartService
{
public:
    /// Of selectionState().
    enum SelectionState { DataCells = 0, OtherSelection = 1 };
    /// Of applyTemplateToSelection(): what happens when no chart of any kind is selected.
    enum ApplyMode { SelectedChartOnly = 0, InsertIfNone = 1 };

    /// Whether there is a current chart.
    virtual bool isChartSelected() = 0;
    virtual chart::KCTChart *currentChart() = 0;
    /// Fails without a current chart.
    virtual HRESULT getCurrentChart(oldapi::ZmoChart **chart) = 0;
    /// The current chart's main category, such as "Column" or "Combo"; empty without one.
    virtual QString currentChartTypeName() = 0;
    /// The current chart's type key, such as "clustered-column"; empty without one.
    virtual QString currentChartSubTypeName() = 0;
    /// Of the current chart or the selected cells.
    virtual int seriesCount() = 0;
    virtual int selectionState() = 0;
    /// Null unless a web chart is selected alone.
    virtual IKWebChart *selectedWebChart() = 0;
    virtual QString webChartSubTypeName(IKWebChart *chart) = 0;

    virtual bool isNormalChartSelected(IKShape *shape) = 0;
    /// Also true for a map.
    virtual bool isDynamicChartSelected(IKShape *shape) = 0;
    virtual bool isMapChartSelected(IKShape *shape) = 0;
    virtual bool isWebChartSelected(IKShape *shape) = 0;
    /// Whether the shape is a dynamic chart that can be drawn off screen.
    virtual bool isDychartOsrSupported(IKShape *shape) = 0;
    /// Whether the shape is one of the store's kinds of chart, which a built-in type cannot replace.
    virtual bool acceptsShape(IKShape *shape) = 0;

    /// The code of a type key; 0 when the key is no type.
    virtual int chartTypeFromName(const QString &key) = 0;
    /// The type key of a code.
    virtual QString chartTypeName(int code) = 0;
    /// The key of the main category of a type key, such as "column" for "clustered-column".
    virtual QString displayName(const QString &key) = 0;
    virtual bool canInsertChartType(int code) = 0;

    /// Gives the current chart the type and style, or inserts a chart when there is none.
    virtual bool insertChart(int code, int style) = 0;
    virtual bool applyTemplateToSelection(const QString &path, const QString &id, bool useDocTheme, int mode) = 0;
    /// Gives the chart the template's look; its type stays.
    virtual bool applyTemplateToChart(oldapi::ZmoChart *chart, const QString &path, const QString &id,
                                      bool isThemeOverride) = 0;
    /// Takes the twelve colours of a theme.
    virtual bool applyChartColors(chart::KCTChart *chart, const QList<QColor> &colors) = 0;

    virtual bool canGenerateChartImage(int code, int style) = 0;
    /// The selected data, or sample data, as that type and style. A size without a height takes the proportions of
    /// the reference size. Null on failure.
    virtual QImage generateChartImage(int code, int style, const QSize &size, const QSize &referenceSize) = 0;

    /// The selected data; the pair has no provider when there is none.
    virtual KDataSourceProviderPair hostDataSourceProvider() = 0;
    virtual std::unique_ptr<IKWorkingChart>
    createChartFromDataSource(int code, chart::transport::KChartHostDataSourceProvider *provider) = 0;
    virtual std::unique_ptr<IKWorkingChart> createChartFromChart(chart::KCTChart *chart, int code) = 0;
    virtual QString chartTitleText(chart::KCTChart *chart) = 0;

protected:
    ~IKTilboChartService() = default;
};

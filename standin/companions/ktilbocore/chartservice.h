#pragma once

#include "companions/iktilbochartservice.h"

namespace standin {

/// Answers every question from the active document, and keeps nothing of its own.
class ChartService final : public IKTilboChartService, private IKWebChart
{
public:
    bool isChartSelected() override;
    chart::KCTChart *currentChart() override;
    HRESULT getCurrentChart(oldapi::ZmoChart **chart) override;
    QString currentChartTypeName() override;
    QString currentChartSubTypeName() override;
    int seriesCount() override;
    int selectionState() override;
    IKWebChart *selectedWebChart() override;
    QString webChartSubTypeName(IKWebChart *chart) override;

    bool isNormalChartSelected(IKShape *shape) override;
    bool isDynamicChartSelected(IKShape *shape) override;
    bool isMapChartSelected(IKShape *shape) override;
    bool isWebChartSelected(IKShape *shape) override;
    bool isDychartOsrSupported(IKShape *shape) override;
    bool acceptsShape(IKShape *shape) override;

    int chartTypeFromName(const QString &key) override;
    QString chartTypeName(int code) override;
    QString displayName(const QString &key) override;
    bool canInsertChartType(int code) override;

    bool insertChart(int code, int style) override;
    bool applyTemplateToSelection(const QString &path, const QString &id, bool useDocTheme, int mode) override;
    bool applyTemplateToChart(oldapi::ZmoChart *chart, const QString &path, const QString &id,
                              bool isThemeOverride) override;
    bool applyChartColors(chart::KCTChart *chart, const QList<QColor> &colors) override;

    bool canGenerateChartImage(int code, int style) override;
    QImage generateChartImage(int code, int style, const QSize &size, const QSize &referenceSize) override;

    KDataSourceProviderPair hostDataSourceProvider() override;
    std::unique_ptr<IKWorkingChart>
    createChartFromDataSource(int code, chart::transport::KChartHostDataSourceProvider *provider) override;
    std::unique_ptr<IKWorkingChart> createChartFromChart(chart::KCTChart *chart, int code) override;
    QString chartTitleText(chart::KCTChart *chart) override;

private:
    bool isQuickHelpEnabled() const override;
};

} // namespace standin

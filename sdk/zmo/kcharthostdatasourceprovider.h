#pragma once

#include <QtGlobal>

#include <memory>

namespace chart {

/// Stands for the made-up data that a new chart of a type starts with.
struct KCTImitateSeriesCollectionData
{
    int chartType = 0;

    static KCTImitateSeriesCollectionData dataByChartType(int chartType) { return {chartType}; }
};

namespace transport {

/// Carries the data that a working chart is made from.
class KChartHostDataSourceProvider
{
public:
    struct Data;

    KChartHostDataSourceProvider();
    virtual ~KChartHostDataSourceProvider();
    Q_DISABLE_COPY_MOVE(KChartHostDataSourceProvider)

    void loadImitateData(const KCTImitateSeriesCollectionData &data);
    /// Opaque outside the host.
    Data &data() const { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};

} // namespace transport
} // namespace chart

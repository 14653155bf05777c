#pragma once

#include "services/batch/ichartshapeenum.h"

#include <functional>
#include <vector>

/// The walk that the three apps share. A container is a sheet, a slide or a text; an entry is the position, from 1,
/// of a chart among the matching ones of its container. No host object is held between steps, so the document may
/// change or close meanwhile.
class KxChartShapeEnum : public IChartShapeEnum
{
public:
    /// Takes the current chart's type as the filter, and counts the charts that pass it.
    bool init(IKDocument *document, bool all);

    void setAccept(IChartShapeAccept *receiver) override
    {
        if (m_receiver)
            clearAccept();
        m_receiver = receiver;
    }
    void clearAccept() override { m_receiver = nullptr; }
    bool step() override;
    qint64 totalCount() const override { return m_total; }

    static constexpr int batchSize() { return 10; }

protected:
    /// Answers whether the walk goes on.
    using ChartVisitor = std::function<bool(oldapi::ZmoChart *)>;

    /// The current container first, and with all the others after it.
    virtual HRESULT collectContainers(IKDocument *document, bool all, std::vector<qint64> &containers) = 0;
    /// Visits the container's charts of every type. With fill, one that must not be changed has none.
    virtual HRESULT visitCharts(IKDocument *document, qint64 container, bool fill, const ChartVisitor &visit) = 0;

private:
    HRESULT collectCharts(qint64 container, bool fill, std::vector<qint64> &entries);
    /// Succeeds without a chart when there is none at that position any more.
    HRESULT getChart(qint64 container, qint64 entry, oldapi::ZmoChart **chart);
    bool isSameChartType(oldapi::ZmoChart *chart) const;

    /// What a type query answers when the host leaves the value alone; the current chart's type after init().
    static constexpr int PresetChartType = 51;

    int m_filterType = PresetChartType;
    std::vector<qint64> m_containers;
    std::vector<qint64> m_charts;
    std::size_t m_containerCursor = 0;
    std::size_t m_chartCursor = 0;
    qint64 m_total = 0;
    IKDocument *m_document = nullptr;
    IChartShapeAccept *m_receiver = nullptr;
};

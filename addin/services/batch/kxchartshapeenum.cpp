/*
 * Walks charts by position instead of by pointer: init() takes the current chart's type as the
 * filter and counts the matches, and step() looks its charts up again before it hands them to the
 * receiver. Two cursors keep the place between steps, one over the containers and one over the
 * listed positions of the container in hand. That list is filled when a step finds it empty and
 * dropped once its last entry is delivered. init() must succeed before the first step().
 */
#include "services/batch/kxchartshapeenum.h"

#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "zmo/zmochart.h"

using oldapi::ZmoChart;
using plinth::zm_comptr;

static HRESULT getCurrentChart(ZmoChart **chart)
{
    IKTilboChartService *service = tilboChartService();
    return service ? service->getCurrentChart(chart) : E_FAIL;
}

bool KxChartShapeEnum::init(IKDocument *document, bool all)
{
    zm_comptr<ZmoChart> current;
    if (FAILED(getCurrentChart(current.put())) || !current || FAILED(current->getChartType(&m_filterType)))
        return false;
    if (!isUsableDocument(document) || FAILED(collectContainers(document, all, m_containers)))
        return false;
    // Set before the count below, because collectCharts() reads the member and not the parameter.
    m_document = document;

    std::vector<qint64> entries;
    for (qint64 container : m_containers) {
        entries.clear();
        // Counted without fill, so the total takes in containers that must not be changed, for
        // which step() later gets no charts.
        if (FAILED(collectCharts(container, false, entries)))
            return false;
        m_total += qint64(entries.size());
    }
    return true;
}

bool KxChartShapeEnum::step()
{
    if (m_containerCursor >= m_containers.size())
        return false;
    const qint64 container = m_containers[m_containerCursor];
    if (m_charts.empty() && FAILED(collectCharts(container, true, m_charts))) {
        m_charts.clear();
        return false;
    }

    // A step stays within one container: 23 matches take three steps of 10, 10 and 3, and the
    // third moves on to the next container. A container without matches uses up a step that
    // delivers nothing.
    for (int delivered = 0; delivered < batchSize() && m_chartCursor < m_charts.size(); ++delivered) {
        zm_comptr<ZmoChart> chart;
        // A chart that has gone meanwhile makes getChart() succeed with null, which ends the walk
        // just as a failure does.
        if (FAILED(getChart(container, m_charts[m_chartCursor], chart.put())) || !chart)
            return false;
        if (m_receiver)
            m_receiver->accept(chart.get(), m_total);
        ++m_chartCursor;
    }

    if (m_chartCursor == m_charts.size()) {
        ++m_containerCursor;
        m_chartCursor = 0;
        m_charts.clear();
    }
    return m_containerCursor < m_containers.size();
}

HRESULT KxChartShapeEnum::collectCharts(qint64 container, bool fill, std::vector<qint64> &entries)
{
    zm_comptr<ZmoChart> current;
    if (!isUsableDocument(m_document) || FAILED(getCurrentChart(current.put())))
        return E_FAIL;
    qint64 position = 0;
    return visitCharts(m_document, container, fill, [&](ZmoChart *chart) {
        // Only matches are numbered, and the current chart goes to the front: if it is the third
        // of three, the entries become 3, 1, 2.
        if (isSameChartType(chart))
            entries.insert(chart == current.get() ? entries.begin() : entries.end(), ++position);
        return true;
    });
}

HRESULT KxChartShapeEnum::getChart(qint64 container, qint64 entry, ZmoChart **chart)
{
    if (!isUsableDocument(m_document))
        return E_FAIL;
    qint64 position = 0;
    return visitCharts(m_document, container, false, [&](ZmoChart *candidate) {
        // Must count as collectCharts() does, by matches alone, or an entry would lead to another
        // chart.
        if (!isSameChartType(candidate) || ++position != entry)
            return true;
        *chart = zm_comptr(candidate).detach();
        return false;
    });
}

bool KxChartShapeEnum::isSameChartType(ZmoChart *chart) const
{
    int type = PresetChartType;
    return SUCCEEDED(chart->getChartType(&type)) && type == m_filterType;
}

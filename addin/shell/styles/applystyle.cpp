/*
 * Applies a style file to the current chart within a format transaction and then puts the chart's
 * style number back. If the shared transaction is already running, the change joins it and the
 * local guard is never started. Otherwise the local guard is started here, and only the path that
 * returns Applied commits it.
 */
#include "shell/styles/applystyle.h"

#include "hullkit/kformatstatictransguard.h"
#include "hullkit/kformattransguard.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "shell/styles/variantequals.h"
#include "zmo/kctchart.h"
#include "zmo/zmochart.h"
#include "zorbit/app.h"

namespace {

void restoreStyleNumber(oldapi::ZmoChart *chart, const VARIANT &wanted)
{
    const os::ScopedVariant unknown(KxOnlineChartStyleModel::UnknownStyle);
    // If the read leaves this untouched, it still holds the unknown value, which differs from any
    // known number, so the wanted one is written.
    os::ScopedVariant current = unknown;
    chart->getChartStyle(&current);
    if (variantEquals(current, wanted) || variantEquals(wanted, unknown))
        return;
    chart->putChartStyle(wanted);
    chart->chartModel()->setStyleMarker(0);
}

} // namespace

ApplyStyleResult applyStyleToSelectedChart(const QString &path, const VARIANT &styleNumber)
{
    const QString description = zorbit::kCachedTr("zmo_chart", "Change Chart Style", "CHART_ChartStyle", -1);
    KFormatTransGuard transaction(coreApplication(), description, true);
    KFormatStaticTransGuard *shared = KFormatStaticTransGuard::instance();
    // Remembered because the commit below must match the choice made here: whoever started the
    // transaction ends it.
    const bool joinsShared = shared->isRunning();
    if (joinsShared)
        shared->setDescript(description);
    else
        transaction.start();

    IKTilboChartService *service = tilboChartService();
    plinth::zm_comptr<oldapi::ZmoChart> chart;
    // A call that succeeds may still yield no chart, so the pointer is tested as well.
    if (!service || FAILED(service->getCurrentChart(chart.put())) || !chart)
        return ApplyStyleResult::NoChart;

    chart->chartModel()->setOnlineStyltPath(path);
    if (FAILED(chart->applyChartTemplate(os::ScopedBstr(path).get())))
        return ApplyStyleResult::Refused;
    chart->chartModel()->setIsUseChartThemeOverride(false);
    // Before the commit, or it would be an undo step of its own.
    restoreStyleNumber(chart.get(), styleNumber);
    if (!joinsShared)
        transaction.commit();
    return ApplyStyleResult::Applied;
}

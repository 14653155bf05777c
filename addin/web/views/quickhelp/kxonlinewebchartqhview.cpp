/*
 * Takes the quick-help bar off the application's event filters when the page is shown and puts it
 * back when the page is hidden.
 */
#include "web/views/quickhelp/kxonlinewebchartqhview.h"

#include "hullkit/kxquickhelpbarcontainer.h"
#include "services/objects/ancestors.h"

#include <QCoreApplication>

static KxQuickHelpBarContainer *visibleBarOf(const QWidget *view)
{
    // An invisible bar counts as none, so its filter is neither removed nor installed.
    auto *bar = nearest<KxQuickHelpBarContainer>(view);
    return bar && bar->isVisible() ? bar : nullptr;
}

void KxOnlineWebChartQhView::showEvent(QShowEvent *event)
{
    if (auto *bar = visibleBarOf(this))
        QCoreApplication::instance()->removeEventFilter(bar);
    KxOnlineChartQhView::showEvent(event);
}

void KxOnlineWebChartQhView::hideEvent(QHideEvent *event)
{
    if (auto *bar = visibleBarOf(this))
        QCoreApplication::instance()->installEventFilter(bar);
    KxOnlineChartQhView::hideEvent(event);
}

#include "moc_kxonlinewebchartqhview.cpp"

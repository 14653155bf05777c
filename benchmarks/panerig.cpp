/*
 * Brings up a host with its task pane shown, and returns when the first card's picture is complete
 * and the screen has come to rest.
 */
#include "benchmarks/panerig.h"

#include "benchmarks/measure.h"
#include "standin/app/taskpane.h"
#include "support/webpage.h"

PaneRig::PaneRig()
    : host({.user = "ann", .store = true})
    , pane(host.window()->findChild<standin::TaskPane *>())
{
    // Checked before the pane is shown, as the pane is meant to open on a selected chart.
    require(host.document().selectedChart(), "a chart is selected");
    host.window()->showTaskPane(standin::TaskPane::Id, {});
    require(WebPage(pane).waitUntil("document.querySelector('.card img').complete"), "the pane lists templates");
    waitForStillScreen();
}

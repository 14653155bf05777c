/*
 * Checks the parameters sent when a chart pane is opened, by making a recording window the current
 * main window and reading back its last request.
 */
#include "services/document/chartpanes.h"
#include "standin/host/core/hostapplication.h"
#include "support/testhost.h"

namespace {

/// Remembers what it was asked to show.
class PaneWindow : public KxMainWindow
{
public:
    KCommands *commands() const override { return nullptr; }
    bool isActiveDocCoop() const override { return false; }
    IActionTarget *actionTarget() const override { return nullptr; }
    QWidget *getActiveView() const override { return nullptr; }
    IKView *getActiveCoreView() const override { return nullptr; }

    bool showTaskPane(const QString &, const QVariantMap &params) override
    {
        request = params;
        return true;
    }

    QVariantMap request;
};

TEST(ChartPanes, AreAskedForWithTheirEntries)
{
    const TestHost host;
    PaneWindow window;
    standin::HostApplication::instance()->setCurrentMainWindow(&window);

    EXPECT_TRUE(openChartTaskPane({}, "more"));
    EXPECT_EQ(window.request, (QVariantMap{{"entry", "more"}, {"action", "task-chart"}}));
    openChartTaskPane("Pie & Bar", "more");
    // A search text is appended to the action as it is, with the ampersand unescaped; an empty one
    // gives the plain action above.
    EXPECT_EQ(window.request["action"], "task-search:chart:Pie & Bar");

    for (const auto &[entry, popsUp] : {std::pair("task_auto", true), {"proce", true}, {"TASK_AUTO", false}}) {
        EXPECT_TRUE(openChartProcessPane(entry, "second"));
        // The entry is compared with regard to case, so TASK_AUTO opens the pane but does not set
        // autoPop.
        EXPECT_EQ(window.request["autoPop"], popsUp) << entry;
    }
}

} // namespace

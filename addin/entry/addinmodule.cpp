/*
 * Loads the add-in by constructing the members of one structure and unloads it by destroying them,
 * so C++ member order fixes both sequences. A step runs a plain function in its constructor and,
 * if it was given a second one, runs that in its destructor. The command members register a
 * factory with the host for the same span. The module object owns the structure through a pointer,
 * so creating that object performs the whole load.
 */
#include "entry/addinmodule.h"

#include "entry/kcommandfactoryitem.h"
#include "hullkit/kxmainwindow.h"
#include "os/module.h"
#include "services/host/packages.h"
#include "services/payload/chartpayload.h"
#include "shell/batch/kxchartenumeventdelegate.h"
#include "shell/dialog/kxqelchartdlgonlinechartcommand.h"
#include "shell/dialog/kxscenenavigatecommand.h"
#include "shell/styles/kxonlinechartstyleextendcommand.h"
#include "shell/styles/kxonlinechartstyleqhcommand.h"
#include "web/views/featurepane/kxtptilbofeaturechartcommand.h"
#include "web/views/quickhelp/kxonlinedychartqhcommand.h"
#include "web/views/quickhelp/kxonlinewebchartqhcommand.h"
#include "web/views/quickhelp/kxqelonlinechartqhbcommand.h"
#include "web/views/quicktype/plotbaytypequickcommand.h"
#include "widgets/feedback/litetoast.h"
#include "widgets/feedback/litetooltip.h"

OS_MODULE_VERSION(PLOTBAY_VERSION);

// Qt's resource macros work only outside of namespaces.
static void registerEmbeddedResource()
{
    Q_INIT_RESOURCE(plotbay);
}

static void unregisterEmbeddedResource()
{
    Q_CLEANUP_RESOURCE(plotbay);
}

namespace {

/// Does something at load, and undoes it at unload.
class Step
{
public:
    using Action = void (*)();

    // The load function runs inside the constructor, so members declared further down can rely on
    // its effect.
    explicit Step(Action load, Action unload = nullptr)
        : m_unload(unload)
    {
        if (load)
            load();
    }

    ~Step()
    {
        if (m_unload)
            m_unload();
    }

    Q_DISABLE_COPY_MOVE(Step)

private:
    Action m_unload;
};

// The host object must be a KxMainWindow; for anything else the factory creates no command.
template<typename Cmd>
using Command = KCommandFactoryItem<Cmd, KxMainWindow>;

} // namespace

/// The members' order is the load order.
struct AddInModule::Steps
{
    // Touching the holders at load constructs them before this object, so that they are still there at unload.
    Step toastHolder{discardLiteToast, discardLiteToast};
    Step tooltipHolder{discardLiteTooltip, discardLiteTooltip};
    Step packages{installTranslationAndIcons, uninstallTranslationAndIcons};
    // Has no unload function, so its destructor does nothing.
    Step payloadKey{loadChartPayloadKey};
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that a step takes.
    Step batchDelegate{[] { KxChartShapeEnumMgr::setDelegateFactory(&KxChartEnumEventDelegate::create); }};

    // The name is a literal separate from the class, so renaming a class leaves the registered
    // name as it was.
    Command<KxChartDlgOnlineChartCommand> dialog{u"KxChartDlgOnlineChartCommand"};
    Command<KxQelChartDlgOnlineChartCommand> qelDialog{u"KxQelChartDlgOnlineChartCommand"};
    Command<KxSceneNavigateCommand> sceneNavigation{u"KxSceneNavigateCommand"};
    Command<KxTpTilboFeatureChartCommand> featurePane{u"KxTpTilboFeatureChartCommand"};
    Command<KxOnlineChartQhbCommand> chartQuickHelp{u"KxOnlineChartQhbCommand"};
    Command<KxQelOnlineChartQhbCommand> qelChartQuickHelp{u"KxQelOnlineChartQhbCommand"};
    Command<KxOnlineDychartQhCommand> dychartQuickHelp{u"KxOnlineDychartQhCommand"};
    Command<KxOnlineWebchartQhCommand> webChartQuickHelp{u"KxOnlineWebchartQhCommand"};
    Command<KxOnlineChartStyleCommand> style{u"KxOnlineChartStyleCommand"};
    Command<KxOnlineChartStyleQhCommand> quickHelpStyle{u"KxOnlineChartStyleQhCommand"};
    Command<KxOnlineChartStyleExtendCommand> dropDownStyle{u"KxOnlineChartStyleExtendCommand"};
    Command<PlotbayTypeQuickCommand> typeQuick{u"PlotbayTypeQuickCommand"};

    // As the last member it is registered after the commands and released before they are
    // unregistered.
    Step embeddedResource{registerEmbeddedResource, unregisterEmbeddedResource};
};

AddInModule::AddInModule()
    : m_steps(std::make_unique<Steps>())
{}

// Defaulted here and not in the header, because the owning pointer needs the complete structure to
// delete it.
AddInModule::~AddInModule() = default;

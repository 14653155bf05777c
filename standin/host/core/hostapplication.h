#pragma once

#include "dizaver/kdomainmgr.h"
#include "hullkit/koperationstrategyproxy.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"

#include <QPointer>

#include <memory>

namespace standin {

class Account;
class ActionTarget;
class IdleNotifier;
class PluginManager;
class Translators;

/// The stand-in's application object. The session hands it the window and the document.
class HostApplication : public KxApplication
{
    Q_OBJECT
public:
    HostApplication(int &argc, char **argv);
    ~HostApplication() override;

    static HostApplication *instance() { return qobject_cast<HostApplication *>(QCoreApplication::instance()); }

    Account *account() const { return m_account; }
    ActionTarget *actions() const { return m_actions.get(); }
    /// True from aboutToQuit() on.
    bool isQuitting() const { return m_isQuitting; }
    void setCurrentMainWindow(KxMainWindow *window) { m_window = window; }
    void setCoreApplication(IKApplication *application) { m_coreApplication = application; }
    void setForceUpdateCommand(bool force) { m_forceUpdate = force; }
    void setOwnBrowser(IKAppBrowser *browser) { m_browser = browser; }

    KDomainMgr *getDomainMgr() const override { return m_domains.get(); }
    KPluginManager *getPluginMgr() const override;
    zorbit::KAppTranslators *translator() const override;

    KCloudSvrProxy *cloudSvrProxy() const override { return m_cloudProxy; }
    KAppSkin *skin() const override;
    QIcon loadIcon(const QString &name) const override;
    KIdleNotifier *idleNotifier() const override;
    KxMainWindow *currentMainWindow() const override { return m_window; }
    bool isForceUpdateCommand() const override { return m_forceUpdate; }
    void requestCommandUpdate() override;

    IKApplication *coreApplication() const override { return m_coreApplication; }
    KxMainWindow *findRelativeMainWindowX(const QObject *object) const override;
    IActionTarget *actionTarget() const override;
    KOperationStrategyProxy *operationStrategyProxy() override { return &m_operationStrategy; }
    IKAppBrowser *ownBrowser() const override { return m_browser; }
    void messageBox(const QString &text, int flags) override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::unique_ptr<KDomainMgr> m_domains;
    std::unique_ptr<PluginManager> m_plugins;
    std::unique_ptr<Translators> m_translators;
    std::unique_ptr<IdleNotifier> m_idle;
    std::unique_ptr<ActionTarget> m_actions;
    KOperationStrategyProxy m_operationStrategy;
    Account *m_account;
    KCloudSvrProxy *m_cloudProxy;
    QPointer<KxMainWindow> m_window;
    IKApplication *m_coreApplication = nullptr;
    IKAppBrowser *m_browser = nullptr;
    bool m_forceUpdate = false;
    bool m_isQuitting = false;
};

} // namespace standin

#pragma once

#include "os/com.h"

#include <QApplication>
#include <QIcon>

class IActionTarget;
class IKApplication;
class KAppSkin;
class KCloudSvrProxy;
class KDomainMgr;
class KIdleNotifier;
class KOperationStrategyProxy;
class KPluginManager;
class KxMainWindow;

namespace zorbit {
class KAppTranslators;
}

/// A browser that an application may offer in place of the system's.
class IKAppBrowser
{
public:
    virtual ~IKAppBrowser() = default;
    virtual HRESULT open(const QString &url, int flags) = 0;
};

/// The application object's services that need no window.
class KCoreApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;

    virtual KDomainMgr *getDomainMgr() const = 0;
    virtual KPluginManager *getPluginMgr() const = 0;
    virtual zorbit::KAppTranslators *translator() const = 0;
};

/// The application object's services for windows and commands.
class KApplication : public KCoreApplication
{
    Q_OBJECT
public:
    using KCoreApplication::KCoreApplication;

    virtual KCloudSvrProxy *cloudSvrProxy() const = 0;
    virtual KAppSkin *skin() const = 0;
    /// One of the host's icons; null for an unknown name.
    virtual QIcon loadIcon(const QString &name) const = 0;
    virtual KIdleNotifier *idleNotifier() const = 0;
    virtual KxMainWindow *currentMainWindow() const = 0;

    /// True while the commands of every window are updated, not only those of the current one.
    virtual bool isForceUpdateCommand() const = 0;
    /// Asks for an idle turn, in which the commands are updated.
    virtual void requestCommandUpdate() = 0;

signals:
    void signalReduceMemory();
};

/// The application object of the suite's apps.
class KxApplication : public KApplication
{
    Q_OBJECT
public:
    enum MessageBoxFlag { WarningBox = 0x30 };

    using KApplication::KApplication;

    /// Null before the application object exists and after it is gone.
    static KxApplication *instance() { return qobject_cast<KxApplication *>(QCoreApplication::instance()); }

    /// The root of the object model; null without a document.
    virtual IKApplication *coreApplication() const = 0;
    /// The main window that the object is, lies in, or is a command of.
    virtual KxMainWindow *findRelativeMainWindowX(const QObject *object) const = 0;
    virtual IActionTarget *actionTarget() const = 0;
    virtual KOperationStrategyProxy *operationStrategyProxy() = 0;
    /// Null when the application has no browser of its own.
    virtual IKAppBrowser *ownBrowser() const = 0;
    /// Modal: returns when the box has been closed.
    virtual void messageBox(const QString &text, int flags) = 0;
};

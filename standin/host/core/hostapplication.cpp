#include "standin/host/core/hostapplication.h"

#include "dizaver/kcloudsvrproxy.h"
#include "dizaver/kdrawhelper.h"
#include "hullkit/kappskin.h"
#include "hullkit/kcommand.h"
#include "standin/host/commands/actiontarget.h"
#include "standin/host/core/account.h"
#include "standin/host/core/environment.h"
#include "standin/host/core/idlenotifier.h"
#include "standin/host/core/pluginmanager.h"
#include "standin/host/core/translators.h"

#include <QMessageBox>

namespace standin {

namespace {

class SettingsDomains : public KDomainMgr
{
public:
    QString getDomainUrl(const QString &key) const override
    {
        if (key == "personallocal")
            return "personallocal://local";
        QString address = Environment::setting("domains/" + key).toString();
        while (address.endsWith('/'))
            address.chop(1);
        return address;
    }
};

} // namespace

HostApplication::HostApplication(int &argc, char **argv)
    : KxApplication(argc, argv)
    , m_domains(std::make_unique<SettingsDomains>())
    , m_plugins(std::make_unique<PluginManager>())
    , m_translators(std::make_unique<Translators>())
    , m_idle(std::make_unique<IdleNotifier>())
    , m_actions(std::make_unique<ActionTarget>())
    , m_account(new Account(this))
    , m_cloudProxy(new KCloudSvrProxy(this))
{
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { m_isQuitting = true; });
}

HostApplication::~HostApplication() = default;

KPluginManager *HostApplication::getPluginMgr() const
{
    return m_plugins.get();
}

zorbit::KAppTranslators *HostApplication::translator() const
{
    return m_translators.get();
}

KAppSkin *HostApplication::skin() const
{
    return findChild<KAppSkin *>(QString(), Qt::FindDirectChildrenOnly);
}

QIcon HostApplication::loadIcon(const QString &name) const
{
    return KDrawHelper::loadIcon(name);
}

KIdleNotifier *HostApplication::idleNotifier() const
{
    return m_idle.get();
}

void HostApplication::requestCommandUpdate()
{
    m_idle->schedule();
}

KxMainWindow *HostApplication::findRelativeMainWindowX(const QObject *object) const
{
    for (auto *current = const_cast<QObject *>(object); current; current = current->parent()) {
        if (auto *window = qobject_cast<KxMainWindow *>(current))
            return window;
        const auto *command = qobject_cast<KCommand *>(current);
        if (auto *window = command ? findRelativeMainWindowX(command->host()) : nullptr)
            return window;
    }
    return nullptr;
}

IActionTarget *HostApplication::actionTarget() const
{
    return m_actions.get();
}

void HostApplication::messageBox(const QString &text, int flags)
{
    // On the heap, since its owner may be deleted while the box runs.
    QWidget *owner = activeModalWidget();
    auto *box = new QMessageBox(flags == WarningBox ? QMessageBox::Warning : QMessageBox::Information, tr("Plotbay"),
                                text, QMessageBox::Ok, owner ? owner : m_window.data());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

bool HostApplication::notify(QObject *receiver, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        m_idle->schedule();
        break;
    default:
        break;
    }
    return KxApplication::notify(receiver, event);
}

} // namespace standin

#include "hullkit/moc_kxapplication.cpp"
#include "moc_hostapplication.cpp"

/*
 * Runs tasks on a worker thread and has that same thread create a window for messages from
 * outside. What the window receives goes through a shared link to the runner, which passes it on
 * to its receivers. The link's mutex is held for the whole delivery, so the runner cannot
 * disappear in the middle of one.
 */
#include "legacy/thread/kthreadrunnerformessage.h"

#include "dizaver/kxloggerlite.h"
#include "os/messagewindow.h"
#include "os/module.h"
#include "zorbit/dirs.h"

#include <QThread>

namespace tilbo::base {

static QString moduleFileNameLower()
{
    // Only its address matters: it lies inside this module, and the module's name is looked up by
    // it.
    static const char addressInModule = 0;
    return zorbit::dirs::getModuleName(&addressInModule).toLower();
}

KThreadRunnerForMessage::KThreadRunnerForMessage()
    : KThreadRunner(KThreadRunnerType::Message)
    , m_link(std::make_shared<Link>())
{
    m_link->runner = this;
}

KThreadRunnerForMessage::~KThreadRunnerForMessage()
{
    // Waits for a delivery in progress. A receiver called directly must therefore not destroy the
    // runner, as it would wait for itself.
    const QMutexLocker lock(&m_link->mutex);
    m_link->runner = nullptr;
}

QString KThreadRunnerForMessage::windowClassName()
{
    // The module name sets the classes of different modules apart: "Sample.dll" gives a class that
    // ends in "_sample.dll".
    return QString("DCDF7F48-842B-461A-8728-48A398E28834_%1").arg(moduleFileNameLower());
}

bool KThreadRunnerForMessage::init()
{
    // Captures the link and not the runner, which may be gone by the time the worker gets here.
    const auto create = [link = m_link](const volatile bool &cancelled) {
        if (!cancelled)
            createMessageWindow(link);
    };
    postTask(create, K_TASK_LOCATION("tilbo::base::KThreadRunnerForMessage::init"));
    // Says only that the creation was posted. If it fails later, the runner stays registered and
    // still runs tasks.
    return true;
}

KThreadTaskCancellerPtr KThreadRunnerForMessage::postTask(KThreadTask task, const KThreadTaskLocation &location)
{
    return m_poster->postTask(std::move(task), location);
}

KThreadTaskCancellerPtr KThreadRunnerForMessage::postDelayTask(KThreadTask task, int ms,
                                                               const KThreadTaskLocation &location)
{
    return m_poster->postDelayTask(std::move(task), ms, location);
}

void KThreadRunnerForMessage::createMessageWindow(const std::shared_ptr<Link> &link)
{
    const auto windowProc = [link](quint64 type, const QByteArray &content) {
        const QMutexLocker lock(&link->mutex);
        if (link->runner)
            link->runner->onCopyData({static_cast<qint64>(type), QString::fromLocal8Bit(content)});
    };
    const QString module = moduleFileNameLower();
    const QString windowName = QString("ThreadRunnerWindow_%1").arg(module);
    QObject *window = os::createMessageWindow(windowClassName(), windowName, windowProc);
    // Read right after the creation, before the logging below can overwrite it.
    const auto error = static_cast<unsigned>(os::lastError());

    const QStringList items{"KThreadRunnerForMessage::createMessageWindow ",
                            "hwnd:",
                            QString::number(reinterpret_cast<qintptr>(window)),
                            "classname",
                            windowClassName(),
                            "windowName",
                            windowName};
    KxLoggerLite::writeInfo(module, items.join(' '));
    if (!window) {
        KxLoggerLite::writeInfo(module, "KThreadRunnerForMessage::createMessageWindow error " + QString::number(error));
        return;
    }
    // The window must go on its own thread, which ends with the runner's poster.
    connect(QThread::currentThread(), &QThread::finished, window, &QObject::deleteLater);
}

void KThreadRunnerForMessage::onCopyData(const KxRunnerCopyDataMessage &message)
{
    // Runs inside the window's callback with the link locked, so slow direct receivers also hold
    // up the destructor.
    notifyReceivers(
        {{"runner", typeName()}, {"message", QVariantMap{{"type", message.type}, {"content", message.content}}}});
}

} // namespace tilbo::base

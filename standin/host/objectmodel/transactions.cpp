/*
 * Runs formatting changes as transactions that end in a commit with a description or in a
 * rollback. KFormatTransGuard begins one on the active document and registers itself there as a
 * notify filter until the end. KFormatStaticTransGuard keeps one such guard for the whole process,
 * for changes that start and end in different places. KTransPreview follows the same start and end
 * pattern with the document's preview.
 */
#include "hullkit/kformatstatictransguard.h"
#include "hullkit/ktranspreview.h"
#include "standin/host/document/document.h"
#include "zmo/ikapplication.h"
#include "zmo/ikview.h"

using standin::Document;

KCoreNotifyFilterBase::~KCoreNotifyFilterBase()
{
    // Objects still registered would otherwise keep a pointer to a destroyed filter. The loop
    // calls them directly, since unRegisterFromCoreObject() would change the list while it is
    // being walked.
    for (IKCoreObject *object : std::as_const(m_objects))
        object->removeNotifyFilter(this);
}

void KCoreNotifyFilterBase::registerToCoreObject(IKCoreObject *object)
{
    // An object enters the list once at most, so a single removeOne() undoes the registration.
    if (!object || isRegisteredTo(object))
        return;
    m_objects.append(object);
    object->addNotifyFilter(this);
}

void KCoreNotifyFilterBase::unRegisterFromCoreObject(IKCoreObject *object)
{
    if (m_objects.removeOne(object))
        object->removeNotifyFilter(this);
}

int KCoreNotifyFilterBase::OnFilterNotify(zmoNotify *notification)
{
    if (notification->kind != zmoNotify::Kind::Destroy)
        return OnNormalNotify(notification);
    // The sender is going away. It must leave the list now, or the destructor would later call
    // into a destroyed object.
    unRegisterFromCoreObject(notification->sender);
    return OnDestroyNotify(notification);
}

KFormatTransGuard::KFormatTransGuard(IKApplication *application, const QString &description, bool refreshView)
    : m_application(application)
    , m_description(description)
    , m_refreshView(refreshView)
{}

KFormatTransGuard::~KFormatTransGuard()
{
    // A guard that is destroyed without commit() rolls its transaction back.
    end(false);
}

void KFormatTransGuard::start()
{
    if (isStarted() || !m_application)
        return;
    m_document = m_application->activeCoreObject();
    IKTransactionTool *tool = m_document ? m_document->transactionTool() : nullptr;
    // The guard registers only after begin() has succeeded, so a failed start leaves nothing
    // registered.
    if (tool && SUCCEEDED(tool->begin()))
        registerToCoreObject(m_document);
}

void KFormatTransGuard::commit()
{
    end(true);
}

void KFormatTransGuard::end(bool commit)
{
    if (!isStarted())
        return;
    // Unregistering comes first, so what the document notifies during the commit or rollback no
    // longer reaches this guard.
    unRegisterFromCoreObject(m_document);
    if (commit)
        m_document->transactionTool()->commit(m_description);
    else
        m_document->transactionTool()->rollback();
    if (m_refreshView)
        m_document->activeView()->refresh();
}

KFormatStaticTransGuard *KFormatStaticTransGuard::instance()
{
    static KFormatStaticTransGuard guard;
    return &guard;
}

void KFormatStaticTransGuard::setDescript(const QString &description)
{
    if (m_guard)
        m_guard->setDescript(description);
}

void KFormatStaticTransGuard::start(IKApplication *application, const QString &description)
{
    // While a transaction is running, another start() is ignored, its description included.
    if (!isRunning())
        m_guard.emplace(application, description, true).start();
}

void KFormatStaticTransGuard::end(bool commit)
{
    if (m_guard && commit)
        m_guard->commit();
    // Without a commit before it, the reset destroys a guard that is still open, and that guard's
    // destructor rolls back.
    m_guard.reset();
}

KTransPreview::~KTransPreview()
{
    endPreview(false);
}

void KTransPreview::startPreview(const QString &description)
{
    Document *document = Document::active();
    m_document = document;
    if (document)
        document->beginPreview(description);
}

void KTransPreview::endPreview(bool keep)
{
    // The cast gives null when no document was active at the start, and ending the preview then
    // does nothing.
    if (auto *document = qobject_cast<Document *>(m_document))
        document->endPreview(keep);
    m_document.clear();
}

bool KTransPreview::isInPreview() const
{
    const auto *document = qobject_cast<Document *>(m_document);
    return document && document->isPreviewing();
}

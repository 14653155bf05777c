/*
 * Holds one document transaction at a time. startTrans() ends the previous one and opens the next
 * through begin(), which registers with the document; endTrans() commits or rolls back,
 * unregisters and forgets the pointers.
 */
#include "shell/batch/ktransenum.h"

#include "services/document/transactionlog.h"
#include "zmo/ikview.h"

KTransEnum::KTransEnum(QObject *parent)
    : QObject(parent)
{}

KTransEnum::~KTransEnum()
{
    endTrans(false);
}

void KTransEnum::startTrans(IKCoreObject *document, const QString &name)
{
    // Must come before begin(), which overwrites the pointers of the open transaction.
    endTrans(false);
    const bool started = document && begin(document);
    m_name = started ? name : QString();
    logTransaction("KTransEnum::startTrans", name, started ? "start" : "failed", m_documentId);
}

bool KTransEnum::begin(IKCoreObject *document)
{
    m_document = document;
    m_documentId = documentLogId(document);
    m_tool = document->transactionTool();
    if (!m_tool || FAILED(m_tool->begin())) {
        // Without a tool, a later endTrans() takes its early exit.
        m_tool = nullptr;
        return false;
    }
    registerToCoreObject(document);
    return true;
}

void KTransEnum::endTrans(bool commit)
{
    // The registration ends with the document, so it says whether the pointers may still be used.
    if (!isRegisteredTo(m_document) || m_document->state() != 0 || !m_tool) {
        logTransaction("KTransEnum::endTrans", m_name, "exit", m_documentId);
        return;
    }

    if (commit) {
        m_tool->commit(m_name);
    } else {
        m_tool->rollback();
        if (IKView *view = m_document->activeView())
            view->refresh();
    }
    unRegisterFromCoreObject(m_document);
    // Logged before the name is cleared; m_documentId stays, so that an exit logged later still
    // names the last document.
    logTransaction("KTransEnum::endTrans", m_name, "finished", m_documentId);
    m_name.clear();
    m_tool = nullptr;
    m_document = nullptr;
}

#include "moc_ktransenum.cpp"

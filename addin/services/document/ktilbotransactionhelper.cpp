#include "services/document/ktilbotransactionhelper.h"

#include "services/document/hostaccess.h"
#include "services/document/transactionlog.h"

KTilboTransactionHelper::KTilboTransactionHelper(const QString &description)
    : m_description(description)
    , m_documentId(documentLogId(activeDocument()))
{
    if (IKCoreObject *document = activeCoreObject()) {
        registerToCoreObject(document);
        m_transaction = document->transactionTool();
    }
    if (m_transaction)
        m_transaction->begin();
    logTransaction("KTilboTransactionHelper::KTilboTransactionHelper", m_description, "start", m_documentId);
}

KTilboTransactionHelper::~KTilboTransactionHelper()
{
    if (!m_transaction)
        return;
    if (m_committed)
        m_transaction->commit(m_description);
    else
        m_transaction->rollback();
    logTransaction("KTilboTransactionHelper::~KTilboTransactionHelper", m_description, "finished", m_documentId);
}

int KTilboTransactionHelper::OnDestroyNotify(zmoNotify *)
{
    m_transaction.reset();
    return 1;
}

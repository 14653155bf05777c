#pragma once

#include "hullkit/kcorenotifyfilterbase.h"
#include "plinth/zm_comptr.h"

/// Makes one undo step of what is done to the active document during its life, or rolls it all back when commit()
/// was not called. Does nothing without a document, or once the document is gone.
class KTilboTransactionHelper : public KCoreNotifyFilterBase
{
public:
    explicit KTilboTransactionHelper(const QString &description);
    ~KTilboTransactionHelper() override;

    /// Marks the transaction; the destructor commits it.
    void commit() { m_committed = true; }

    int OnDestroyNotify(zmoNotify *notification) override;

private:
    bool m_committed = false;
    QString m_description;
    QString m_documentId;
    plinth::zm_comptr<IKTransactionTool> m_transaction;
};

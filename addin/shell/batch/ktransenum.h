#pragma once

#include "hullkit/kcorenotifyfilterbase.h"

#include <QObject>

/// A document transaction that stays open over several turns of the event loop. It never touches a document that
/// has gone away meanwhile, and rolls back when it is destroyed while open.
class KTransEnum : public QObject, public KCoreNotifyFilterBase
{
    Q_OBJECT

public:
    explicit KTransEnum(QObject *parent = nullptr);
    ~KTransEnum() override;

    /// Rolls back a transaction that is still open.
    void startTrans(IKCoreObject *document, const QString &name);
    void endTrans(bool commit);

private:
    bool begin(IKCoreObject *document);

    QString m_name;
    IKCoreObject *m_document = nullptr;
    IKTransactionTool *m_tool = nullptr;
    QString m_documentId;
};

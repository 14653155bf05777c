#include "services/document/transactionlog.h"

#include "dizaver/kxloggerlite.h"
#include "services/companions/modules.h"
#include "zorbit/dirs.h"

QString documentLogId(const void *document)
{
    return QString::number(reinterpret_cast<quintptr>(document), 16);
}

void logTransaction(const QString &operation, const QString &name, const QString &outcome, const QString &documentId)
{
    KxLoggerLite::writeInfo(zorbit::dirs::getModuleName(addinAddress()),
                            QString("%1,%2 Trans %3, document id %4").arg(operation, name, outcome, documentId));
}

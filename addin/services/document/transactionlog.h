#pragma once

#include <QString>

/// How the log names a document: by its address, "0" for none.
QString documentLogId(const void *document);
void logTransaction(const QString &operation, const QString &name, const QString &outcome, const QString &documentId);

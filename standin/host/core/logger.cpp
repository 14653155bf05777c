#include "dizaver/kxloggerlite.h"

#include "standin/host/core/environment.h"

#include <QDateTime>

static void write(const QString &level, const QString &category, QString message)
{
    auto *environment = standin::Environment::instance();
    if (!environment)
        return;
    // Messages quote outside input, which must not be able to forge a line.
    message.replace('\n', "\\n").replace('\r', "\\r");
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    environment->appendToLog(QString("%1 %2 [%3] %4").arg(time, level, category, message).toUtf8());
}

void KxLoggerLite::writeInfo(const QString &category, const QString &message)
{
    write("info", category, message);
}

void KxLoggerLite::writeWarning(const QString &category, const QString &message)
{
    write("warning", category, message);
}

void KxLoggerLite::writeError(const QString &category, const QString &message)
{
    write("error", category, message);
}

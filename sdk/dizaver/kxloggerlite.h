#pragma once

#include <QString>

/// The host's log. Any thread may write to it.
class KxLoggerLite
{
public:
    static void writeInfo(const QString &category, const QString &message);
    static void writeWarning(const QString &category, const QString &message);
    static void writeError(const QString &category, const QString &message);
};

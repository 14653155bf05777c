#pragma once

#include <QString>

#include <functional>

class QObject;

namespace os {

using CopyDataHandler = std::function<void(quint64 type, const QByteArray &content)>;

inline constexpr quint32 MaxCopyDataSize = 1024 * 1024;

/// Opens a window without a surface, which other processes of the same user find by its class name.
///
/// It is a local socket at messageWindowPath(). A message is its type (8 bytes), the content's size (4 bytes), both
/// little-endian, and the content; the byte 1 acknowledges it. Cut and oversized messages are dropped.
/// The handler runs on the calling thread, where the caller also deletes the window. Null on failure.
QObject *createMessageWindow(const QString &className, const QString &windowName, CopyDataHandler handler);

QString messageWindowPath(const QString &className);

} // namespace os

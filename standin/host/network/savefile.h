#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

/// Lands downloaded content whole or not at all, making its folder first. Any thread may call it.
bool saveFile(const QString &path, const QByteArray &content, QString *error = nullptr);

} // namespace standin

#pragma once

#include <QIcon>

namespace standin {

/// An icon that paints the file's shape in a colour of the current skin. It is blank while there is no such file.
QIcon tintedFileIcon(const QString &path, const QString &styleColor);

} // namespace standin

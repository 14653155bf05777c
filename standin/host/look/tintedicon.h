#pragma once

#include <QIcon>

namespace standin {

/// The icon's shape in a colour of the theme. The colour is read whenever the icon is drawn, so it follows the skin.
QIcon tintedIcon(const QIcon &icon, const QString &themeClass, const QString &property);

} // namespace standin

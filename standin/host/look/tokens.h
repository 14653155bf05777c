#pragma once

#include "dizaver/kdrawhelper.h"

namespace standin {

/// The colour of one of the design kit's tokens ("qn-...") in the current skin.
inline QColor tokenColor(const QString &token)
{
    return KDrawHelper::getColorFromTheme("CommonThemePalette", token);
}

} // namespace standin

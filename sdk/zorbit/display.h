#pragma once

#include <QtGlobal>

namespace zorbit {

/// Device pixels to one widget pixel, on the densest screen.
qreal devicePixelRatio();

} // namespace zorbit

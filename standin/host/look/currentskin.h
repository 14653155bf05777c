#pragma once

class KSkin;

namespace standin {

/// The application's skin; null while it has none.
const KSkin *currentSkin();

} // namespace standin

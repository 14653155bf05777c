#pragma once

class IKTilboCoreLite;

namespace standin {

/// The lite core companion, which is brought up by the first call; null while it is not installed.
IKTilboCoreLite *liteCore();

} // namespace standin

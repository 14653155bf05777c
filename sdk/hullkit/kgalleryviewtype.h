#pragma once

/// Where a gallery is shown: in place, or in the drop-down of a gallery command.
enum class KGalleryViewType { Inline, Extended };

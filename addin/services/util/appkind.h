#pragma once

enum class AppKind { Unknown = 0, Orv = 1, Qel = 2, Vyx = 3 };

/// Which of the suite's apps the add-in runs in.
AppKind appKind();

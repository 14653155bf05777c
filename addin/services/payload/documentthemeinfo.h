#pragma once

#include <QVariantMap>

/// Describes the active document's theme. A map stays empty when the theme lacks that scheme.
void documentThemeInfo(QVariantMap &colors, QVariantMap &fonts);

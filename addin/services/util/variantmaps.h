#pragma once

#include <QVariantMap>

/// Adds the members of from to into. A key that both have is held twice; nothing is overwritten.
inline void uniteMaps(QVariantMap &into, const QVariantMap &from)
{
    into = QMultiMap<QString, QVariant>(std::move(into)).unite(QMultiMap<QString, QVariant>(from));
}

#pragma once

#include <QObject>

/// The first T among the object itself and its parents; null when there is none or the object is null.
template<typename T>
T *nearest(const QObject *object)
{
    for (auto *current = const_cast<QObject *>(object); current; current = current->parent()) {
        if (auto *found = qobject_cast<T *>(current))
            return found;
    }
    return nullptr;
}

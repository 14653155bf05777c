#pragma once

#include "hullkit/kxmainwindow.h"

/// The body of every command's clone(): one of the same class for another window, with the same properties.
template<typename Command>
Command *cloneCommand(const Command *original, QObject *host, QObject *parent)
{
    auto *copy = new Command(qobject_cast<KxMainWindow *>(host), parent);
    original->copyProperties(copy);
    return copy;
}

#pragma once

#include <functional>

/// Runs the event loop until the condition holds. False when it still does not after a generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

/// Delivers what is already posted, deferred deletions and zero-delay timers included.
void drainEvents();

/// Runs the event loop until the host has had an idle turn, in which it updates commands and panes.
void waitForIdle();

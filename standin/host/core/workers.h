#pragma once

namespace standin {

/// Ends the task posters' threads, waits for the worker apartment and settles what was posted to the main thread.
/// Afterwards no task holds code of the add-in, which can then be unloaded.
void finishWorkers();

} // namespace standin

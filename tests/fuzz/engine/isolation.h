#pragma once

/// Leaves this process and its children a loopback network of their own, and only the current folder to write to.
/// Ends the process when the system does not allow that. Call it before the first thread starts.
void isolateProcess();

#pragma once

#include <QString>

class KxMainWindow;

/// Identifies the selected chart by document, sheet and shape; empty unless exactly one ordinary chart is selected.
QString documentKey(KxMainWindow *mainWindow);

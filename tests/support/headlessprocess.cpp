/*
 * Sets up the test process's environment for running without a display, and lets the add-in's
 * static objects be destroyed on demand.
 */
#include "support/headlessprocess.h"

#include "standin/host/core/process.h"

#include <QFile>

#include <cxxabi.h>

extern "C" void *__dso_handle; // NOLINT(bugprone-reserved-identifier)

HeadlessProcess::HeadlessProcess()
{
    for (const char *variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(m_home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qunsetenv("DISPLAY");
    standin::prepareProcess();
}

void destroyAddInStatics()
{
    // Runs the destructors registered under this program's handle; they do not run again at exit.
    abi::__cxa_finalize(__dso_handle);
}

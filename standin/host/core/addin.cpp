#include "standin/host/core/addin.h"

#include "standin/host/core/environment.h"
#include "zorbit/dirs.h"

#include <QLibrary>

namespace standin {

namespace {

class LibraryAddIn : public AddIn
{
public:
    LibraryAddIn()
        : m_library(zorbit::pluginconfig::getPluginPath(Name, zorbit::getLibFileName(Name)))
    {
        m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        m_createTaskPane = reinterpret_cast<CreateTaskPaneFunction>(m_library.resolve("CreateTaskPane"));
        if (!m_createTaskPane)
            throw StartupError(m_library.errorString());
    }

    ~LibraryAddIn() override { m_library.unload(); }

    QWidget *createTaskPane(QWidget *parent, QObject *hostPane, const QString &commandName) override
    {
        return m_createTaskPane(parent, hostPane, commandName);
    }

private:
    QLibrary m_library;
    CreateTaskPaneFunction m_createTaskPane = nullptr;
};

} // namespace

std::unique_ptr<AddIn> AddIn::loadLibrary()
{
    return std::make_unique<LibraryAddIn>();
}

} // namespace standin

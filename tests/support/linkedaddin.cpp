/*
 * Supplies the add-in from code linked into the test program, passing task pane requests to
 * CreateTaskPane and keeping the module object as long as the add-in.
 */
#include "entry/addinmodule.h"
#include "entry/createtaskpane.h"
#include "support/testhost.h"

namespace {

class LinkedAddIn : public standin::AddIn
{
public:
    QWidget *createTaskPane(QWidget *parent, QObject *hostPane, const QString &commandName) override
    {
        return CreateTaskPane(parent, hostPane, commandName);
    }

private:
    AddInModule m_module;
};

} // namespace

std::unique_ptr<standin::AddIn> loadTestAddIn()
{
    return std::make_unique<LinkedAddIn>();
}

#include "standin/host/core/process.h"

#include "standin/host/web/browsersetup.h"

#include <QCoreApplication>

namespace standin {

void prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    prepareBrowser();
}

} // namespace standin

/*
 * Hands out a single object that creates hover handlers and registers them with a page under a
 * given name. Callers get null while no application object exists.
 */
#include "ktilbojsapi/klitetilbocoremgr.h"

#include <QCoreApplication>

namespace tilbo {

KLiteTilboCoreMgr *KLiteTilboCoreMgr::GetTilboCore()
{
    static KLiteTilboCoreMgr core;
    return QCoreApplication::instance() ? &core : nullptr;
}

KTilboHoverHandler *KLiteTilboCoreMgr::createHoverHandler(const QString &name, QObject *parent,
                                                          KxWebViewJSApiHandler *page)
{
    auto *handler = new KTilboHoverHandler(parent);
    page->setHandler(name, handler);
    return handler;
}

} // namespace tilbo

/*
 * Counts page openings and ready reports through signals of the shared environment, and fetches
 * addresses with a network manager of its own.
 */
#include "support/pageloads.h"

#include "standin/host/core/environment.h"
#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

PageLoads::PageLoads()
{
    auto *environment = standin::Environment::instance();
    m_connections << QObject::connect(environment, &standin::Environment::pageOpened,
                                      [this](const QUrl &) { ++m_opened; });
    m_connections << QObject::connect(environment, &standin::Environment::pageCalled,
                                      [this](const QString &method, const QString &, const QString &) {
                                          if (method == "pageInitialed")
                                              ++m_settled;
                                      });
}

PageLoads::~PageLoads()
{
    // The handlers hold a bare pointer to this counter and have no context object, so they must be
    // cut by hand before it goes.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
}

QByteArray fetched(const QString &url)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
    EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    reply->deleteLater();
    // The reply can still be read, since deleteLater() acts only once control is back in an event
    // loop.
    return reply->readAll();
}

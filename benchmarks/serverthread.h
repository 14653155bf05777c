#pragma once

#include "support/testserver.h"

#include <QThread>

#include <functional>
#include <memory>

/// A TestServer on a thread of its own, so that it neither waits for the window nor makes the window wait.
class ServerThread
{
public:
    ServerThread();
    ~ServerThread();

    /// Runs the function on the server's thread, and waits for it.
    void use(const std::function<void(TestServer &)> &function);
    QString url();
    QList<TestServer::Request> requests();

private:
    void run(const std::function<void()> &function);

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<TestServer> m_server;
};

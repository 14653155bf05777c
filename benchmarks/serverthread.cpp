/*
 * Keeps a TestServer on a thread of its own, so that it can answer while the calling thread is
 * busy. Creating, using and deleting the server all go through run().
 */
#include "benchmarks/serverthread.h"

ServerThread::ServerThread()
{
    // A queued call runs on the thread its context object lives in, so the context has to move
    // before the first run().
    m_context.moveToThread(&m_thread);
    m_thread.start();
    run([this] { m_server = std::make_unique<TestServer>(); });
}

ServerThread::~ServerThread()
{
    run([this] { m_server.reset(); });
    m_thread.quit();
    m_thread.wait();
}

void ServerThread::use(const std::function<void(TestServer &)> &function)
{
    run([&] { function(*m_server); });
}

QString ServerThread::url()
{
    QString url;
    run([&] { url = m_server->url(); });
    return url;
}

QList<TestServer::Request> ServerThread::requests()
{
    QList<TestServer::Request> requests;
    run([&] { requests = m_server->requests(); });
    return requests;
}

void ServerThread::run(const std::function<void()> &function)
{
    // Blocks the caller until the function has run. A function passed in must therefore not call
    // this class again, since the server's thread would wait for itself.
    QMetaObject::invokeMethod(&m_context, function, Qt::BlockingQueuedConnection);
}

#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QVector>

/// Counts the store's pages that web views are told to open and those that have said they are ready, for a tour that
/// waits until every page it set off has settled. Only what happens while it lives is counted.
class PageLoads
{
public:
    PageLoads();
    ~PageLoads();
    PageLoads(const PageLoads &) = delete;
    PageLoads &operator=(const PageLoads &) = delete;

    bool settled() const { return m_settled >= m_opened; }

private:
    int m_opened = 0;
    int m_settled = 0;
    QVector<QMetaObject::Connection> m_connections;
};

/// The body of what a server has at that address, fetched by the test itself; empty when it does not answer.
QByteArray fetched(const QString &url);

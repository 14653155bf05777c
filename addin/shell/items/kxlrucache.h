#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// Keeps the values that were most recently inserted or fetched, up to a capacity.
template<typename Value>
class KxLruCache
{
public:
    explicit KxLruCache(int capacity)
        : m_capacity(capacity)
    {}

    /// Does not count as a use.
    bool contains(const QString &key) const { return m_values.contains(key); }

    /// A null value when there is no entry.
    Value get(const QString &key)
    {
        if (m_keys.removeOne(key))
            m_keys.prepend(key);
        return m_values.value(key);
    }

    void insert(const QString &key, const Value &value)
    {
        m_keys.removeOne(key);
        m_keys.prepend(key);
        m_values.insert(key, value);
        if (m_values.size() > m_capacity)
            m_values.remove(m_keys.takeLast());
    }

    void clear()
    {
        m_keys.clear();
        m_values.clear();
    }

private:
    QList<QString> m_keys;
    QHash<QString, Value> m_values;
    int m_capacity;
};

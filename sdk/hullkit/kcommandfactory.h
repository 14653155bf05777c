#pragma once

#include <QStringList>

class KCommand;
class QObject;

/// Creates the commands of one class.
class KCommandFactoryItemBase
{
public:
    explicit KCommandFactoryItemBase(QStringView name)
        : m_name(name.toString())
    {}
    virtual ~KCommandFactoryItemBase() = default;
    Q_DISABLE_COPY_MOVE(KCommandFactoryItemBase)

    QString name() const { return m_name; }
    virtual KCommand *create(QObject *host, QObject *parent) = 0;

private:
    QString m_name;
};

/// Creates commands by name. It does not own the items.
class KCommandFactory
{
public:
    static void registerCommand(KCommandFactoryItemBase *item);
    static void unregisterCommand(KCommandFactoryItemBase *item);

    /// Null for an unknown name, or a host that the item does not serve.
    static KCommand *createCommand(const QString &name, QObject *host, QObject *parent);
    /// In the order of registration.
    static QStringList registeredNames();
};

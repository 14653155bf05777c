#include "hullkit/kcommandfactory.h"

#include <vector>

static std::vector<KCommandFactoryItemBase *> &items()
{
    static std::vector<KCommandFactoryItemBase *> registered;
    return registered;
}

void KCommandFactory::registerCommand(KCommandFactoryItemBase *item)
{
    items().push_back(item);
}

void KCommandFactory::unregisterCommand(KCommandFactoryItemBase *item)
{
    std::erase(items(), item);
}

KCommand *KCommandFactory::createCommand(const QString &name, QObject *host, QObject *parent)
{
    for (KCommandFactoryItemBase *item : items()) {
        if (item->name() == name)
            return item->create(host, parent);
    }
    return nullptr;
}

QStringList KCommandFactory::registeredNames()
{
    QStringList names;
    for (const KCommandFactoryItemBase *item : items())
        names.append(item->name());
    return names;
}

#pragma once

#include "hullkit/kcommandfactory.h"

#include <QObject>

/// Keeps a command class registered with the host for as long as it lives.
template<typename Cmd, typename Window>
class KCommandFactoryItem final : public KCommandFactoryItemBase
{
public:
    explicit KCommandFactoryItem(QStringView name)
        : KCommandFactoryItemBase(name)
    {
        KCommandFactory::registerCommand(this);
    }

    ~KCommandFactoryItem() override { KCommandFactory::unregisterCommand(this); }

    KCommand *create(QObject *host, QObject *parent) override
    {
        auto *window = qobject_cast<Window *>(host);
        return window ? new Cmd(window, parent) : nullptr;
    }
};

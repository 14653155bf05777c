#pragma once

#include "hullkit/iactiontarget.h"

#include <QAction>
#include <QMap>
#include <QPointer>

namespace standin {

/// An action target whose commands are Qt actions.
class ActionTarget : public IActionTarget
{
public:
    void addAction(quint32 group, quint16 id, QAction *action) { m_actions.insert({group, id}, action); }

    HRESULT queryStatus(quint32 group, quint32 code, IDataPump *pump, qint32 *value) override;
    HRESULT queryStatus(quint32 group, quint32 code, IDataPump *pump, BSTR *text) override;
    HRESULT execute(quint32 group, quint32 id, OLECMDEXECOPT option, IDataPump *pump) override;

private:
    QAction *find(quint32 group, quint32 code) const { return m_actions.value({group, static_cast<quint16>(code)}); }

    QMap<std::pair<quint32, quint16>, QPointer<QAction>> m_actions;
};

} // namespace standin

#include "standin/host/commands/actiontarget.h"

namespace standin {

HRESULT ActionTarget::queryStatus(quint32 group, quint32 code, IDataPump *, qint32 *value)
{
    const QAction *action = find(group, code);
    if (!action)
        return E_FAIL;
    constexpr quint32 QueryMask = 0xFFFF0000;
    switch (code & QueryMask) {
    case Enabled:
        *value = action->isEnabled();
        break;
    case Visible:
        *value = action->isVisible();
        break;
    case CheckState:
        *value = action->isChecked();
        break;
    default:
        break;
    }
    return S_OK;
}

HRESULT ActionTarget::queryStatus(quint32 group, quint32 code, IDataPump *, BSTR *text)
{
    const QAction *action = find(group, code);
    if (!action)
        return E_FAIL;
    *text = SysAllocString(action->text());
    return S_OK;
}

HRESULT ActionTarget::execute(quint32 group, quint32 id, OLECMDEXECOPT, IDataPump *)
{
    QAction *action = find(group, id);
    if (!action || !action->isEnabled())
        return E_FAIL;
    action->trigger();
    return S_OK;
}

} // namespace standin

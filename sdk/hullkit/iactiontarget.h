#pragma once

#include "os/variant.h"

class KxMainWindow;

enum OLECMDEXECOPT { OLECMDEXECOPT_DODEFAULT = 0, OLECMDEXECOPT_PROMPTUSER = 1 };

/// Through which an action target asks about the command that calls it. It is not reference-counted.
class IDataPump : public IUnknown
{
public:
    /// Not every pump carries arguments and results.
    virtual HRESULT getArgument(quint32 group, quint32 id, int index, VARIANT *value) = 0;
    virtual HRESULT setResult(quint32 group, quint32 id, int index, int flags, const VARIANT *value) = 0;

    virtual HRESULT getCommandProperty(BSTR name, VARIANT *value) = 0;
    virtual HRESULT queryCommandEnabled(bool *enabled) = 0;
    virtual void redoRepeatInfo(QString *out) = 0;
    virtual KxMainWindow *commandHostWindow() = 0;
};

/// Executes the commands that are known by group and id, and knows their state.
class IActionTarget
{
public:
    /// Or-ed with a command's id to form the code of a query.
    enum Query : quint32 {
        Begin = 0,
        Text = 0x1010000,
        Visible = 0x2020000,
        Enabled = 0x2030000,
        CheckState = 0x2040000,
        End = 0xFFFF0000,
    };

    virtual ~IActionTarget() = default;

    virtual HRESULT queryStatus(quint32 group, quint32 code, IDataPump *pump, qint32 *value) = 0;
    virtual HRESULT queryStatus(quint32 group, quint32 code, IDataPump *pump, BSTR *text) = 0;
    virtual HRESULT execute(quint32 group, quint32 id, OLECMDEXECOPT option, IDataPump *pump) = 0;
};

#pragma once

#include "hullkit/iactiontarget.h"
#include "hullkit/kcheckboxcommand.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>

/// Under which an action target knows a command.
struct KLegacyCommandInfo
{
    enum StateQuery : quint32 { Visible = 0x2, Enabled = 0x4, CheckState = 0x8, Text = 0x100 };

    quint32 group = 0;
    quint16 id = 0;
    quint32 stateQueries = 0;
};

/// Ties a command that carries legacy info to the action target of its window: the command executes there, takes its
/// state from there, and answers the target's questions as an IDataPump.
template<typename Command>
class KxLegacyCommandBase : public Command, public IDataPump
{
public:
    using Command::Command;

    void setLegacyInfo(std::optional<KLegacyCommandInfo> info) { m_info = info; }
    /// Where the command's control stands, such as "taskPane".
    void setShellEntryType(const QString &type) { m_shellEntryType = type; }

    bool event(QEvent *event) override
    {
        if (event->type() != KCommand::ExecuteEvent)
            return QObject::event(event);
        if (this->isCancelByIdMsoTriggered() || this->testFlag(KCommand::NoLegacyExecution))
            return true;
        const KScropCommandTag_Executing executing(this);
        KxLegacyCommandBase::execute(this, OLECMDEXECOPT_DODEFAULT);
        return true;
    }

    virtual void execute(IDataPump *pump, OLECMDEXECOPT option)
    {
        if (IActionTarget *target = findActionTarget(); target && m_info)
            target->execute(m_info->group, m_info->id, option, pump);
    }

    virtual bool canUpdate() { return KxApplication::instance()->isForceUpdateCommand() || isInCurrentWindow(); }

    virtual void legacyUpdate()
    {
        if (m_info) {
            pullStateFromActionTarget();
            return;
        }
        if (!canUpdate())
            return;
        KCommand::update();
        if (!findActionTarget())
            this->setEnabled(false);
    }

    HRESULT QueryInterface(const IID &, void **) override { return E_NOTIMPL; }
    unsigned AddRef() override { return 2; }
    unsigned Release() override { return 1; }
    HRESULT getArgument(quint32, quint32, int, VARIANT *) override { return E_NOTIMPL; }
    HRESULT setResult(quint32, quint32, int, int, const VARIANT *) override { return E_NOTIMPL; }

    HRESULT getCommandProperty(BSTR name, VARIANT *value) override
    {
        const QByteArray key = os::toQString(name).toUtf8();
        if (key == "_APP_SRC_" || key == "_APP_SRC_FULL_") {
            // The source describes one execution, so reading it uses it up.
            writeText(value, this->property(key).toString());
            this->setProperty(key, QVariant());
            return S_OK;
        }
        if (key == "shellEntryType")
            writeShellEntryType(value);
        else if (key == "businessFrom")
            writeText(value, this->property(key).toString());
        return E_NOTIMPL;
    }

    HRESULT queryCommandEnabled(bool *enabled) override
    {
        *enabled = false;
        if (!isInCurrentWindow())
            return S_OK;
        this->update();
        *enabled = this->isEnabled();
        return S_OK;
    }

    void redoRepeatInfo(QString *out) override { *out = this->GetRedoRepeatInfo(); }

    KxMainWindow *commandHostWindow() override
    {
        if (this->testFlag(KCommand::HostIsMainWindow))
            return qobject_cast<KxMainWindow *>(this->host());
        return KxApplication::instance()->findRelativeMainWindowX(this->host());
    }

protected:
    virtual IDataPump *queryStatusDataPump() { return nullptr; }
    /// The last step of a state pull, for state that only this kind of command has.
    virtual void zmoUpdate(IActionTarget *target) = 0;

private:
    bool isInCurrentWindow() { return commandHostWindow() == KxApplication::instance()->currentMainWindow(); }

    IActionTarget *findActionTarget()
    {
        const KxMainWindow *window = commandHostWindow();
        IActionTarget *target = window ? window->actionTarget() : nullptr;
        return target ? target : KxApplication::instance()->actionTarget();
    }

    void pullStateFromActionTarget()
    {
        if (!canUpdate())
            return;
        KCommand::update();
        IActionTarget *target = findActionTarget();
        if (!target || !m_info) {
            this->setEnabled(false);
            return;
        }
        const KCommandChangedBlockHelpObject block(this);
        if (m_info->stateQueries == 0)
            return;

        IDataPump *pump = queryStatusDataPump();
        ask(target, IActionTarget::Begin, pump);
        if (this->isEnabled(KMultiControlBool::Policy))
            pullEnabled(target);
        pullVisible(target, pump);
        if (m_info->stateQueries & KLegacyCommandInfo::CheckState)
            pullCheckState(target, pump);
        if (m_info->stateQueries & KLegacyCommandInfo::Text)
            pullText(target, pump);
        zmoUpdate(target);
        ask(target, IActionTarget::End, pump);
    }

    quint32 code(IActionTarget::Query query) const { return quint32{m_info->id} | query; }

    qint32 ask(IActionTarget *target, IActionTarget::Query query, IDataPump *pump) const
    {
        qint32 answer = 0;
        target->queryStatus(m_info->group, code(query), pump, &answer);
        return answer;
    }

    void pullEnabled(IActionTarget *target)
    {
        if (this->isDisableByIdMso() || !this->isCustomRibbonEnabled())
            this->setEnabled(false);
        else if (this->isIgnoreShellUpdate())
            this->setEnabled(this->isIgnoreShellEnabled());
        else if (m_info->stateQueries & KLegacyCommandInfo::Enabled)
            this->setEnabled(ask(target, IActionTarget::Enabled, nullptr) != 0);
    }

    void pullVisible(IActionTarget *target, IDataPump *pump)
    {
        if (!this->isCustomRibbonVisible())
            this->setVisible(false);
        else if (this->isIgnoreShellUpdate())
            this->setVisible(this->isIgnoreShellVisible());
        else if (this->testFlag(KCommand::VisibleWhenPulled))
            this->setVisible(true);
        else if (m_info->stateQueries & KLegacyCommandInfo::Visible)
            this->setVisible(ask(target, IActionTarget::Visible, pump) != 0);
    }

    void pullCheckState(IActionTarget *target, IDataPump *pump)
    {
        const qint32 state = ask(target, IActionTarget::CheckState, pump);
        if (auto *checkBox = qobject_cast<KCheckBoxCommand *>(this))
            checkBox->setCheckState(state);
        else
            this->setCheckedHint(state != 0);
    }

    void pullText(IActionTarget *target, IDataPump *pump)
    {
        os::ScopedBstr answer;
        target->queryStatus(m_info->group, code(IActionTarget::Text), pump, answer.put());
        const QString text = answer.toString();
        if (text.isEmpty())
            return;
        if (this->text().contains('\n') && this->text() != text)
            this->setProperty("__origin_wrapped_text__", this->text());
        this->setText(text);
    }

    /// The type that the value has on entry says whether the caller wants the number or the name.
    void writeShellEntryType(VARIANT *value) const
    {
        if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal)
            value = value->pvarVal;
        const VARTYPE type = value->vt & VT_TYPEMASK;
        if (type == VT_BSTR || type == VT_LPSTR || type == VT_LPWSTR) {
            writeText(value, m_shellEntryType);
            return;
        }
        const bool integral = type == VT_I2 || type == VT_I4 || (type >= VT_I1 && type <= VT_UINT);
        if (!integral || FAILED(VariantClear(value)))
            return;
        value->vt = VT_I4;
        value->lVal = shellEntryNumber();
    }

    qint32 shellEntryNumber() const
    {
        constexpr std::array names{"qaToolbar", "tabButton", "contextMenu",   "fileMenu",
                                   "taskPane",  "shortcut",  "rbFileMenu",    "rbFileMenuSubMenu",
                                   "noTabPage", "homepage",  "designTemplate"};
        const auto found = std::find_if(names.begin(), names.end(), [this](const char *name) {
            return m_shellEntryType.compare(name, Qt::CaseInsensitive) == 0;
        });
        return found == names.end() ? 0 : static_cast<qint32>(found - names.begin()) + 1;
    }

    static void writeText(VARIANT *value, const QString &text)
    {
        if (FAILED(VariantClear(value)))
            return;
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(text);
        if (!value->bstrVal && !text.isEmpty()) {
            value->vt = VT_ERROR;
            value->lVal = E_OUTOFMEMORY;
        }
    }

    std::optional<KLegacyCommandInfo> m_info;
    QString m_shellEntryType;
};

#pragma once

#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QPointer>

/// A flag that is true only while none of its controllers has cleared it.
class KMultiControlBool
{
public:
    enum ControlType { Shell = 1, Policy = 2, All = Shell | Policy };

    bool value(ControlType type) const { return !(m_vetoes & type); }
    void setValue(ControlType type, bool on) { m_vetoes = on ? m_vetoes & ~type : m_vetoes | type; }

private:
    int m_vetoes = 0;
};

/// What the user's or a macro's customisation of the ribbon says of a command.
struct KCommandCustomization
{
    bool disabledById = false;
    bool cancelledById = false;
    bool ribbonEnabled = true;
    bool ribbonVisible = true;
    /// When set, the two values below replace the action target's answers.
    bool ignoresShell = false;
    bool enabledWhenIgnoring = true;
    bool visibleWhenIgnoring = true;
};

/// Something the user can do, with its state and the widgets that offer it. The host owns every command.
class KCommand : public QObject
{
    Q_OBJECT
public:
    enum WidgetPurpose { PocketWidget = 0, InlineWidget = 1, ExtendedWidget = 2 };
    enum Flag { VisibleWhenPulled = 0x200, HostIsMainWindow = 0x400, NoLegacyExecution = 0x2000 };
    /// What trigger() sends to the command.
    static constexpr auto ExecuteEvent = static_cast<QEvent::Type>(0xC000);

    KCommand(QObject *host, QObject *parent);

    QObject *host() const { return m_host; }
    bool testFlag(Flag flag) const { return m_flags & flag; }
    void setFlag(Flag flag, bool on = true) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

    bool isEnabled(KMultiControlBool::ControlType type = KMultiControlBool::All) const { return m_enabled.value(type); }
    void setEnabled(bool enabled, KMultiControlBool::ControlType type = KMultiControlBool::Shell);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool checkedHint() const { return m_checkedHint; }
    void setCheckedHint(bool checked);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);

    void setCustomization(const KCommandCustomization &customization) { m_customization = customization; }
    bool isDisableByIdMso() const { return m_customization.disabledById; }
    bool isCancelByIdMsoTriggered() const { return m_customization.cancelledById; }
    bool isCustomRibbonEnabled() const { return m_customization.ribbonEnabled; }
    bool isCustomRibbonVisible() const { return m_customization.ribbonVisible; }
    bool isIgnoreShellUpdate() const { return m_customization.ignoresShell; }
    bool isIgnoreShellEnabled() const { return m_customization.enabledWhenIgnoring; }
    bool isIgnoreShellVisible() const { return m_customization.visibleWhenIgnoring; }

    /// Whether the document of the command's window is being co-edited.
    bool isRelativeActiveDocCoop() const;
    bool isExecuting() const { return m_executions > 0; }
    /// The command's name in the list of steps that can be repeated.
    QString GetRedoRepeatInfo() const;

    /// Brings the command's state up to date; the host calls it when idle.
    virtual void update();
    /// Executes an enabled command.
    virtual void trigger();
    /// A command like this one for another host.
    virtual KCommand *clone(QObject *host, QObject *parent);
    /// Gives the other command this one's text, icon and properties.
    void copyProperties(KCommand *target) const;

    /// Null when the command has no widget for the purpose.
    QWidget *requestWidget(QWidget *parent, WidgetPurpose purpose);
    /// Shows the command's state on a control that stands for it.
    virtual void syncCommandInfo(QWidget *widget);

signals:
    void changed();
    /// Sent by update(), for owners that keep the state themselves.
    void updateRequested();
    void triggered();

protected:
    /// By default a button with the command's icon.
    virtual QWidget *createPocketWidget(QWidget *parent);
    /// By default a button with the command's icon and text.
    virtual QWidget *createInlineWidget(QWidget *parent);
    /// By default there is none.
    virtual QWidget *createExtendedWidget(QWidget *parent);

    void notifyChanged();

private:
    friend class KScropCommandTag_Executing;
    friend class KCommandChangedBlockHelpObject;

    QPointer<QObject> m_host;
    int m_flags = 0;
    KMultiControlBool m_enabled;
    bool m_visible = true;
    bool m_checkedHint = false;
    QString m_text;
    QIcon m_icon;
    KCommandCustomization m_customization;
    int m_executions = 0;
    int m_changeBlocks = 0;
    bool m_changePending = false;
};

/// Marks the command as executing for the length of a scope.
class KScropCommandTag_Executing
{
public:
    explicit KScropCommandTag_Executing(KCommand *command);
    ~KScropCommandTag_Executing();
    Q_DISABLE_COPY_MOVE(KScropCommandTag_Executing)

private:
    QPointer<KCommand> m_command;
};

/// Folds the command's changes within a scope into one changed() at its end.
class KCommandChangedBlockHelpObject
{
public:
    explicit KCommandChangedBlockHelpObject(KCommand *command);
    ~KCommandChangedBlockHelpObject();
    Q_DISABLE_COPY_MOVE(KCommandChangedBlockHelpObject)

private:
    QPointer<KCommand> m_command;
};

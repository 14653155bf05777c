#include "hullkit/kcommand.h"

#include "hullkit/kxmainwindow.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QToolButton>

KCommand::KCommand(QObject *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    setFlag(HostIsMainWindow, qobject_cast<KMainWindow *>(host));
}

void KCommand::setEnabled(bool enabled, KMultiControlBool::ControlType type)
{
    const bool before = isEnabled();
    m_enabled.setValue(type, enabled);
    if (isEnabled() != before)
        notifyChanged();
}

void KCommand::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        notifyChanged();
}

void KCommand::setCheckedHint(bool checked)
{
    if (std::exchange(m_checkedHint, checked) != checked)
        notifyChanged();
}

void KCommand::setText(const QString &text)
{
    if (std::exchange(m_text, text) != text)
        notifyChanged();
}

void KCommand::setIcon(const QIcon &icon)
{
    m_icon = icon;
    notifyChanged();
}

void KCommand::notifyChanged()
{
    m_changePending = m_changeBlocks > 0;
    if (!m_changePending)
        emit changed();
}

bool KCommand::isRelativeActiveDocCoop() const
{
    const KMainWindow *window = KMainWindow::getMainWindow(this);
    return window && window->isActiveDocCoop();
}

QString KCommand::GetRedoRepeatInfo() const
{
    return m_text.simplified();
}

void KCommand::update()
{
    emit updateRequested();
}

void KCommand::trigger()
{
    if (!isEnabled())
        return;
    const QPointer guard(this);
    QEvent execute(ExecuteEvent);
    QCoreApplication::sendEvent(this, &execute);
    if (guard)
        emit triggered();
}

KCommand *KCommand::clone(QObject *host, QObject *parent)
{
    auto *copy = new KCommand(host, parent);
    copyProperties(copy);
    return copy;
}

void KCommand::copyProperties(KCommand *target) const
{
    target->setText(m_text);
    target->setIcon(m_icon);
    for (int i = 0; i < metaObject()->propertyCount(); ++i) {
        if (const QMetaProperty declared = metaObject()->property(i); declared.isWritable())
            target->setProperty(declared.name(), declared.read(this));
    }
    for (const QByteArray &name : dynamicPropertyNames())
        target->setProperty(name, property(name));
}

QWidget *KCommand::requestWidget(QWidget *parent, WidgetPurpose purpose)
{
    switch (purpose) {
    case PocketWidget:
        return createPocketWidget(parent);
    case InlineWidget:
        return createInlineWidget(parent);
    case ExtendedWidget:
        return createExtendedWidget(parent);
    }
    return nullptr;
}

void KCommand::syncCommandInfo(QWidget *widget)
{
    widget->setEnabled(isEnabled());
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return;
    button->setText(m_text);
    button->setIcon(m_icon);
    if (button->isCheckable())
        button->setChecked(m_checkedHint);
}

static QWidget *createButton(KCommand *command, QWidget *parent, Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(style);
    command->syncCommandInfo(button);
    QObject::connect(command, &KCommand::changed, button, [command, button] { command->syncCommandInfo(button); });
    QObject::connect(button, &QToolButton::clicked, command, &KCommand::trigger);
    return button;
}

QWidget *KCommand::createPocketWidget(QWidget *parent)
{
    return createButton(this, parent, Qt::ToolButtonIconOnly);
}

QWidget *KCommand::createInlineWidget(QWidget *parent)
{
    return createButton(this, parent, Qt::ToolButtonTextBesideIcon);
}

QWidget *KCommand::createExtendedWidget(QWidget *)
{
    return nullptr;
}

KScropCommandTag_Executing::KScropCommandTag_Executing(KCommand *command)
    : m_command(command)
{
    ++command->m_executions;
}

KScropCommandTag_Executing::~KScropCommandTag_Executing()
{
    if (m_command)
        --m_command->m_executions;
}

KCommandChangedBlockHelpObject::KCommandChangedBlockHelpObject(KCommand *command)
    : m_command(command)
{
    ++command->m_changeBlocks;
}

KCommandChangedBlockHelpObject::~KCommandChangedBlockHelpObject()
{
    if (m_command && --m_command->m_changeBlocks == 0 && m_command->m_changePending)
        m_command->notifyChanged();
}

#include "hullkit/moc_kcommand.cpp"
#include "hullkit/moc_ktriggercommand.cpp"

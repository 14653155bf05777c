/*
 * Keeps one guarded pointer to the latest toast and routes each new toast through
 * createLiteToast(), which closes the old one, records the new one and sets it up. The two show
 * functions add what they need and then display it. Because a toast deletes itself after closing,
 * the pointer has to be tested before use.
 */
#include "widgets/feedback/litetoast.h"

#include <QPointer>

#include <utility>

// The guarded pointer turns null when the toast is deleted, however that comes about.
static QPointer<KLiteToastWidget> &currentToast()
{
    static QPointer<KLiteToastWidget> current;
    return current;
}

KLiteToastWidget *createLiteToast(QWidget *parent, const QString &text, const QIcon &icon,
                                  KLiteToastWidget::MessageType type, const QPoint &anchorOffset, int stayMs,
                                  int upOffMs)
{
    // This check precedes the closing, so a refused request leaves the present toast alone.
    if (!parent || (text.isEmpty() && icon.isNull()))
        return nullptr;

    closeLiteToast();
    auto *toast = new KLiteToastWidget(parent, Qt::Tool);
    currentToast() = toast;
    // The toast is gone some time after it closes, so callers should not hold on to the returned
    // pointer.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->setMessageType(type);
    toast->setImmutableRelatedWindow(parent);
    // One duration serves for both appearing and disappearing.
    toast->setShowUpDuration(upOffMs);
    toast->setShowOffDuration(upOffMs);
    toast->setStayDuration(stayMs);
    toast->setAutoHide(true);
    toast->setDefaultText(text);
    toast->setDefaultIcon(icon);
    toast->setAnchorOffset(anchorOffset);
    return toast;
}

void showLiteToast(QWidget *parent, const QString &text, const QIcon &icon, Qt::Alignment align,
                   const QPoint &anchorOffset, int stayMs, int upOffMs)
{
    constexpr auto type = KLiteToastWidget::MessageType::Plain;
    if (KLiteToastWidget *toast = createLiteToast(parent, text, icon, type, anchorOffset, stayMs, upOffMs))
        toast->show(parent, align);
}

void showLiteToastWithButton(QWidget *parent, KLiteToastWidget::MessageType type, const QString &text,
                             const QIcon &icon, const QString &buttonText, QObject *context,
                             std::function<void()> onClick, Qt::Alignment align, const QPoint &anchorOffset, int stayMs,
                             int upOffMs)
{
    // An incomplete button is turned down before anything is created, so the present toast stays.
    if (buttonText.isEmpty() || !context || !onClick)
        return;
    KLiteToastWidget *toast = createLiteToast(parent, text, icon, type, anchorOffset, stayMs, upOffMs);
    if (!toast)
        return;

    toast->setOperationButtonText(buttonText);
    toast->setOperationButtonType(KLiteToastWidget::OperationButtonType::Link);
    // With a context object Qt drops the connection when that object is destroyed, so the action
    // cannot run after it.
    QObject::connect(toast, &KLiteToastWidget::operationButtonClicked, context, std::move(onClick));
    toast->show(parent, align);
}

void closeLiteToast()
{
    if (currentToast())
        currentToast()->close();
}

void discardLiteToast()
{
    // With delete-on-close, close() leaves the deletion to the event loop; delete does it here. A
    // null pointer is harmless.
    delete currentToast();
}

#pragma once

#include "dizaver/klitewidgetcontainerwindow.h"

class KLiteButton;

/// A short message that rises into view over a widget. With auto hide it stays a while, fades and closes.
/// Durations are in milliseconds.
class KLiteToastWidget : public KLiteWidgetContainerWindow
{
    Q_OBJECT

public:
    /// Picks the icon of a toast that was given none.
    enum class MessageType { Plain = 0, Info = 1, Error = 2, Warning = 3, Success = 4, Loading = 5 };
    enum class OperationButtonType { Button = 0, Link = 1 };

    explicit KLiteToastWidget(QWidget *parent, Qt::WindowFlags flags = Qt::Tool);

    void setMessageType(MessageType type) { m_messageType = type; }
    MessageType messageType() const { return m_messageType; }
    void setShowUpDuration(int duration) { m_showUpDuration = duration; }
    void setShowOffDuration(int duration) { m_showOffDuration = duration; }
    void setStayDuration(int duration) { m_stayDuration = duration; }
    int stayDuration() const { return m_stayDuration; }
    /// The stay of a toast that shows its close button.
    void setStayDurationWithCloseButton(int duration) { m_stayDurationWithCloseButton = duration; }
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }
    /// Moves the toast from the place that the alignment gives it.
    void setAnchorOffset(const QPoint &offset) { m_anchorOffset = offset; }
    /// The close button is hidden at first.
    void setDefaultCloseButtonVisible(bool visible);
    /// An empty text hides the operation button.
    void setOperationButtonText(const QString &text);
    void setOperationButtonType(OperationButtonType type);

    /// Shows the toast aligned within the anchor; an axis without an alignment is centred.
    void show(QWidget *anchor, Qt::Alignment alignment);

signals:
    void operationButtonClicked();

private:
    MessageType m_messageType = MessageType::Plain;
    int m_showUpDuration = 200;
    int m_showOffDuration = 200;
    int m_stayDuration = 2000;
    int m_stayDurationWithCloseButton = 5000;
    bool m_autoHide = false;
    QPoint m_anchorOffset;
    KLiteButton *m_operationButton;
    KLiteButton *m_closeButton;
};

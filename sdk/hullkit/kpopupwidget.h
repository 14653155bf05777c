#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

/// A drop-down window with one content widget, owned by the control that opens it.
/// It hides when a close-popup KCommonEvent reaches it.
class KPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KPopupWidget(QWidget *parent = nullptr);
    ~KPopupWidget() override;

    /// Takes the widget over and lets it fill the space inside the frame.
    void setContentWidget(QWidget *content);
    QWidget *contentWidget() const { return m_content; }

    /// The frame and padding around the content.
    QMargins totalMargins() const;
    /// The size that the content asks for, with the margins.
    QSize getPreferSize() const;

    /// Shows the popup at the anchor's bottom edge or, for Qt::Horizontal, at its trailing edge; always on screen.
    void popup(const QWidget *anchor, Qt::Orientation direction = Qt::Vertical);

signals:
    /// The last moment at which the content can be taken out to outlive the popup.
    void aboutToDestory();
    /// The popup is about to be shown, and will be sized after its content.
    void updateContentWidgetSize();
    void hidden();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_content;
};

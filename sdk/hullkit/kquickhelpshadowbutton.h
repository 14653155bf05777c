#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class KPopupWidget;
class KQuickHelpButton;

/// One entry of the quick-help bar: a KQuickHelpButton on a shadow, and the parent of that button's drop-down.
/// The drop-down is built at the first click and kept.
class KQuickHelpShadowButton : public QWidget
{
    Q_OBJECT

public:
    /// Builds the drop-down's content under the given parent; may answer null.
    using ContentFactory = std::function<QWidget *(QWidget *parent)>;

    explicit KQuickHelpShadowButton(ContentFactory createContent, QWidget *parent = nullptr);

    KQuickHelpButton *button() const { return m_button; }

public slots:
    void onClosePopup();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void openPopup();

    const ContentFactory m_createContent;
    KQuickHelpButton *const m_button;
    QPointer<KPopupWidget> m_popup;
};

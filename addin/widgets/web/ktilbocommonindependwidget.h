#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

/// Holds a popup's content so that it can outlive the popup. Between popups it waits without a parent; when it has
/// been hidden for the background interval it emits timeOut() and deletes itself, so its owner holds it weakly.
class KTilboCommonIndependWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KTilboCommonIndependWidget(QWidget *parent);

    void setContentWidget(QWidget *content);
    QWidget *contentWidget() const { return m_content; }

    /// True only until the first popup has quit.
    bool isAttached() const { return m_attached; }
    void attachTo(QWidget *popup);

public slots:
    void onUpdateWidgetSize();
    void onPopupQuit();
    void onBackGround();
    void ensureWindowOrder();

signals:
    /// For the content's use; the holder does not emit it.
    void loadFinished(bool ok);
    void popupHide();
    void timeOut();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *firstChildWidget();

    bool m_attached = true;
    QTimer m_backgroundTimer;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_firstChild;
};

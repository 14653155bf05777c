#pragma once

#include "ktilbojsapi/ktilbocommonwebwidget.h"

#include <QPointer>

class KLiteShadowBorder;
class KTilboPopupJsApiLegacy;
class QTimer;

/// What both generations of the web popup share: a frameless tool window that hangs below an anchor and hides once
/// the mouse has left them both. Its owner keeps it and shows it again.
class KTilboPopupWebBase : public KTilboCommonWebWidget
{
    Q_OBJECT

public:
    /// Stops watching the mouse and hides.
    void closeWindow(CloseReason reason) override;

signals:
    /// The page called "triggerAction".
    void actionTriggered(const QString &action);

public slots:
    /// Whether the mouse is over the popup, its shadow or its anchor.
    virtual bool isUnder();
    /// Closes the popup unless the mouse is still there.
    void hidePopup();
    /// The offset is from the anchor's bottom-left corner. Does nothing unless the anchor's window is active.
    void showPopup(QWidget *anchor, const QPoint &offset);
    /// The size is in dp.
    void setWindowSize(const QSize &size);

protected:
    KTilboPopupWebBase(QWidget *parent, const QString &name, int shadowThickness);

    void showEvent(QShowEvent *event) override;
    /// Of the last showPopup(); null once it is gone.
    QWidget *anchor() const { return m_anchor; }
    KLiteShadowBorder *shadowBorder() const { return m_shadowBorder; }
    /// Lets the page's interface object steer the popup, and returns it.
    dizaver::KxCommonJsApi *connectJsApi(KTilboPopupJsApiLegacy *jsApi);

private:
    QPointer<QWidget> m_anchor;
    QTimer *m_hoverTimer;
    KLiteShadowBorder *m_shadowBorder;
};

#pragma once

#include <QVariantMap>
#include <QWidget>

class KTilboPopupWebBase;
class KTilboStackedLayout;
class KTilboUserAvatar;

/// What both generations of a navigation bar's account area share: a sign-in button or, once signed in, the avatar.
/// Hovering there opens the store's account panel, which is made on the first hover and then kept.
class KTilboUserInfoBase : public QWidget
{
    Q_OBJECT

public:
    /// Read when the panel is made.
    void setPanelUrl(const QString &url) { m_panelUrl = url; }
    /// Handed to the account service on a click on the sign-in button.
    void setLoginParams(const QVariantMap &params) { m_loginParams = params; }

signals:
    /// The panel's page called "triggerAction".
    void actionTriggered(const QString &action);

public slots:
    void onLoginClicked();
    virtual void onLoginStatusChanged();

protected:
    static constexpr char panelName[] = "ktilbouserinfopanel";

    /// The offset, in dp, is that of the panel from the bottom-left corner of what was hovered.
    KTilboUserInfoBase(QWidget *parent, const QString &loginText, const QPoint &panelOffset);

    /// Opens and closes the panel; a subclass installs it on the widget that is to be hovered.
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual KTilboPopupWebBase *createPanel(const QString &url) = 0;
    KTilboUserAvatar *avatar() const { return m_avatar; }

private:
    void showPageForAccount();
    void showPanel(QWidget *anchor);

    QString m_panelUrl;
    QVariantMap m_loginParams;
    QPoint m_panelOffset;
    KTilboStackedLayout *m_pages;
    KTilboUserAvatar *m_avatar;
    KTilboPopupWebBase *m_panel = nullptr;
};

/*
 * Switches between a sign-in page and an avatar page as the account changes, and runs the hover
 * panel. The login status signal leads to onLoginStatusChanged(), which chooses the page again. A
 * subclass supplies createPanel() and installs this object as event filter on a widget; an Enter
 * event there makes the panel if needed and shows it, and a Leave event hides it. The panel's
 * address has to be set before the first hover, because a panel already made does not get a new
 * one.
 */
#include "widgets/account/ktilbouserinfobase.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "services/companions/companions.h"
#include "widgets/account/ktilbouseravatar.h"
#include "widgets/controls/ktilbolitebutton.h"
#include "widgets/controls/ktilbostackedlayout.h"
#include "widgets/web/ktilbopopupwebbase.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>

namespace {

enum Page { LoginPage = 0, LoggedInPage = 1 };

QWidget *createPage(QWidget *parent, QWidget *content)
{
    auto *page = new QWidget(parent);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Adding the content to the layout makes the page its parent, whatever parent it was created
    // with. For the avatar, parentWidget() is therefore the logged-in page and not the account
    // area.
    layout->addWidget(content);
    return page;
}

KTilboLiteButton *createLoginButton(QWidget *parent, const QString &text)
{
    auto *button = new KTilboLiteButton(parent);
    button->setObjectName("login");
    button->setContentsMargins(KLiteStyle::dpiScaledMargins(4, 0, 4, 0));
    button->setBorderRadius(dp(2));
    button->setSpacing(dp(4));
    button->setText(text);
    button->setIcon(QIcon(":/icons/avatar.svg"));
    button->setIconSize(KLiteStyle::dpiScaledSize(24, 24));
    return button;
}

} // namespace

KTilboUserInfoBase::KTilboUserInfoBase(QWidget *parent, const QString &loginText, const QPoint &panelOffset)
    : QWidget(parent)
    , m_panelOffset(KLiteStyle::dpiScaledPoint(panelOffset.x(), panelOffset.y()))
    , m_pages(new KTilboStackedLayout(this))
    , m_avatar(new KTilboUserAvatar(this))
{
    if (IKTilboAccount *account = tilboAccount())
        account->connectLoginStatusChanged(this, SLOT(onLoginStatusChanged()));
    // The slot is virtual. Called directly in this constructor it would run the base version; from
    // the event loop, after construction, it reaches a subclass's override.
    QTimer::singleShot(0, this, &KTilboUserInfoBase::onLoginStatusChanged);

    m_avatar->setObjectName("avatar");
    m_avatar->setCursor(Qt::PointingHandCursor);
    m_avatar->setFixedSize(KLiteStyle::dpiScaledSize(20, 20));

    KTilboLiteButton *loginButton = createLoginButton(this, loginText);
    connect(loginButton, &QAbstractButton::clicked, this, &KTilboUserInfoBase::onLoginClicked);

    // Each page goes in at the index that its enumerator names, the lower one first.
    // showPageForAccount() selects by the same numbers.
    m_pages->insertWidget(LoginPage, createPage(this, loginButton));
    m_pages->insertWidget(LoggedInPage, createPage(this, m_avatar));
    // This picks the right page at once, without waiting for the delayed call above.
    showPageForAccount();
}

void KTilboUserInfoBase::onLoginClicked()
{
    if (IKTilboAccount *account = tilboAccount())
        account->login(m_loginParams, {});
}

void KTilboUserInfoBase::onLoginStatusChanged()
{
    showPageForAccount();
    // The two pages can differ in size, so the layout around this widget must ask for its size
    // hint again.
    updateGeometry();
    update();
}

bool KTilboUserInfoBase::eventFilter(QObject *watched, QEvent *event)
{
    // The cast is valid only for widgets, so the filter must not be installed on another kind of
    // object. The result is false for every event, so the watched widget still handles it.
    if (event->type() == QEvent::Enter)
        showPanel(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::Leave && m_panel)
        m_panel->hidePopup();
    return false;
}

void KTilboUserInfoBase::showPageForAccount()
{
    const IKTilboAccount *account = tilboAccount();
    m_pages->setCurrentIndex(account && account->isLogin() ? LoggedInPage : LoginPage);
}

void KTilboUserInfoBase::showPanel(QWidget *anchor)
{
    if (!m_panel) {
        m_panel = createPanel(m_panelUrl);
        connect(m_panel, &KTilboPopupWebBase::actionTriggered, this, &KTilboUserInfoBase::actionTriggered);
    }

    // The offset keeps the panel within the window only if it is mirrored along with the navigation bar.
    const QRect place = KRTLHelper::toVisualRect({m_panelOffset, m_panel->size()}, anchor->rect());
    m_panel->showPopup(anchor, place.topLeft());
}

#include "moc_ktilbouserinfobase.cpp"

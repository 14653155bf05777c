/*
 * Completes the account area with a web panel and its own rule for visibility, which is applied
 * after the base has chosen the page.
 */
#include "widgets/account/ktilbouserinfowidget.h"

#include "companions/iktilbocorelite.h"
#include "services/companions/companions.h"
#include "widgets/account/ktilbouseravatar.h"
#include "widgets/web/ktilbopopupwebwidget.h"

KTilboUserInfoWidget::KTilboUserInfoWidget(QWidget *parent)
    : KTilboUserInfoBase(parent, tr("please login"), {-350, 10})
{
    avatar()->setProperty("dchover", true);
    // The avatar's parent is the logged-in page built by the base constructor, so that page is
    // watched for hovering and the sign-in page is not.
    avatar()->parentWidget()->installEventFilter(this);
}

void KTilboUserInfoWidget::onLoginStatusChanged()
{
    KTilboUserInfoBase::onLoginStatusChanged();
    const IKTilboAccount *account = tilboAccount();
    // Without an account service the widget stays visible, and the base shows the sign-in page in
    // that case.
    setVisible(!account || (!account->isLoginEntryHidden() && !account->isLogin()));
}

KTilboPopupWebBase *KTilboUserInfoWidget::createPanel(const QString &url)
{
    auto *panel = new KTilboPopupWebWidget(this);
    panel->init(url, panelName);
    panel->setWindowSize({450, 354});
    return panel;
}

#include "moc_ktilbouserinfowidget.cpp"

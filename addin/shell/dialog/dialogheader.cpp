/*
 * Fits the add-in's controls into a dialog that the host has built, finding the places by object
 * name. buildHeader() first has fillHeaderRow() put either the add-in's own buttons and account
 * area or a widget from the host's strategy proxy into the header row, then adds the theme check
 * box to the user tabs. The signal connections made here have the dialog as their context, so they
 * end with it.
 */
#include "shell/dialog/dialogheader.h"

#include "dizaver/klitecheckbox.h"
#include "dizaver/kprivilegeresource.h"
#include "dizaver/kseparatorline.h"
#include "hullkit/kappskin.h"
#include "hullkit/koperationstrategyproxy.h"
#include "hullkit/kxapplication.h"
#include "hullkit/vorustyle.h"
#include "quen/qnbutton.h"
#include "services/dialog/insertchartdialog.h"
#include "services/document/chartpanes.h"
#include "services/paths/datafolders.h"
#include "services/paths/pageaddresses.h"
#include "services/state/sharedparams.h"
#include "services/util/openurl.h"
#include "shell/gallery/gallerytoolbar.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "widgets/account/ktilbouserinfowidget.h"
#include "widgets/account/ktilbouserinfowidgetlegacy.h"
#include "zorbit/settings.h"

#include <QDialog>
#include <QHBoxLayout>

namespace {

void setUpHeaderButton(KLiteButton *button, const QString &toolTip)
{
    // Keeps the buttons out of the tab order, so that a click leaves the focus where it was in the
    // dialog.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setIconSize(VORUStyle::dpiScaledSize(16, 16));
    button->setFixedSize(VORUStyle::dpiScaledSize(24, 24));
}

/// Both of the header's buttons lead out of the dialog.
void leaveDialogOnClick(QAbstractButton *button, QDialog *dialog, void (*then)())
{
    // The dialog closes first, then the action runs. Since the action is a plain function pointer,
    // a lambda passed here can capture nothing, and so it cannot depend on the dialog that was
    // just closed.
    QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, then] {
        dialog->close();
        then();
    });
}

KLiteButton *createTaskPaneButton(QObject *command, QDialog *dialog, QWidget *header)
{
    auto *button = new KLiteButton(header, KLiteButton::SizeType::Medium);
    setUpHeaderButton(button, QCoreApplication::translate("KxChartDlgOnlineChartCommand", "open taskpane"));
    button->applyThemeClass("KLiteCloseButton");

    const auto *application = KxApplication::instance();
    if (KAppSkin *skin = application->skin()) {
        // The icon's colour is bound to the command, so the command is registered with the skin's
        // colour group first.
        skin->regIconColorGroupObject(command, "Default");
        button->setIcon(skin->bindIconColor(application->loadIcon("cell_right_qn"), command));
    }
    leaveDialogOnClick(button, dialog, [] { openChartTaskPane({}, "insertchart_goto_taskpane"); });
    return button;
}

KSeparatorLine *createHeaderSeparator(QWidget *parent)
{
    auto *separator = new KSeparatorLine(parent, Qt::Vertical);
    separator->setFixedHeight(dp(16));
    separator->setProperty(KDrawHelper::Prop_ThemeClassName, "KSeparatorLine-Light");
    return separator;
}

qn::QNButton *createFeedbackButton(QDialog *dialog)
{
    auto *button = new qn::QNButton(dialog);
    button->setButtonType(qn::QNButton::ButtonType::Icon);
    button->setButtonStyle(qn::QNButton::ButtonStyle::Flat);
    setUpHeaderButton(button, QCoreApplication::translate("KxChartDlgOnlineChartCommand", "feedback"));
    button->setIcon(KDrawHelper::bindIconStyleColor(KDrawHelper::loadIcon("customer_service_qn"), "Default_IconColor"));
    leaveDialogOnClick(button, dialog, [] { openUrlIfSafe(chartFeedbackUrl()); });
    return button;
}

KTilboUserInfoBase *createUserInfoWidget(QDialog *dialog)
{
    // The switch picks the account widget. Both kinds share a base class, so createAccountArea()
    // sets them up alike; only the one below is given an icon folder.
    if (!KPrivilegeResource::isSwitchOn())
        return new KTilboUserInfoWidgetLegacy(dialog);

    auto *widget = new KTilboUserInfoWidget(dialog);
    widget->setIconDir(dataSubDir("icons"));
    return widget;
}

QWidget *createAccountArea(QDialog *dialog)
{
    KTilboUserInfoBase *area = createUserInfoWidget(dialog);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    area->setLoginParams(loginSourceParams());
    area->setPanelUrl(webPageUrl(KxOnlineChartPage::AccountPanel));
    // Covers the buttons that exist by now; one that the area creates later is not reported
    // through this loop. A button named "login" is installed as "login@nav_bar".
    for (QAbstractButton *button : area->findChildren<QAbstractButton *>())
        KxChartDialogButtonReporter::install(button->objectName() + "@nav_bar", button);
    QObject::connect(area, &KTilboUserInfoBase::actionTriggered, dialog,
                     [dialog](const QString &action) { runDialogAction(dialog, action); });
    return area;
}

QWidget *createFeedbackAndAccount(QDialog *dialog)
{
    auto *container = new QWidget(dialog);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(dp(8));
    layout->addWidget(createFeedbackButton(dialog));
    layout->addWidget(createAccountArea(dialog));
    return container;
}

void fillHeaderRow(QObject *command, QDialog *dialog)
{
    auto *header = dialog->findChild<QWidget *>("header");
    if (!header)
        return;
    if (auto *learning = header->findChild<QWidget *>("learningwidget"))
        learning->hide();
    auto *row = qobject_cast<QHBoxLayout *>(header->layout());
    if (!row)
        return;

    // Everything goes in at the same place, before the host's last item, so the row fills from its end.
    const int place = row->count() - 1;
    if (zorbit::kcmc::support("TilboOnlineChartTilboHeader")) {
        // Each insertion pushes the earlier ones along. With three host items, place is 2, and the
        // row ends up as two host items, feedback and account, separator, task-pane button, last
        // host item.
        row->insertWidget(place, createTaskPaneButton(command, dialog, header));
        row->insertWidget(place, createHeaderSeparator(dialog));
        row->insertWidget(place, createFeedbackAndAccount(dialog));
        return;
    }

    // Stays null unless the proxy supplies a widget, hence the check of both the result and the
    // pointer.
    QWidget *content = nullptr;
    KOperationStrategyProxy *proxy = KxApplication::instance()->operationStrategyProxy();
    if (proxy && proxy->Invoke(KOperationStrategyProxy::CreateDialogHeader, content, dialog, {{"appId", "plotbay"}})
        && content)
        row->insertWidget(place, content);
}

} // namespace

void buildHeader(QObject *command, QDialog *dialog)
{
    // Returns early when the header is missing; as a function of its own, that does not keep the
    // user tabs below from getting their check box.
    fillHeaderRow(command, dialog);

    auto *userTabs = dialog->findChild<QHBoxLayout *>("usertabs_layout");
    auto *userPage = dialog->findChild<QWidget *>("chartUser");
    if (userTabs && userPage)
        userTabs->addWidget(createUserTabDocThemeCheckBox(userPage));
}

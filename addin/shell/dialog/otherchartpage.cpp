/*
 * Builds a page that explains where the dynamic chart and dashboard entries have moved, and leads
 * the user there. Showing the page closes the dialog and triggers the host's gallery command at
 * once. If the dialog stays open, the buttons do the same on a click. Both routes close the dialog
 * before they act, and the dashboard parts appear in the spreadsheet app alone.
 */
#include "shell/dialog/otherchartpage.h"

#include "companions/iktilbocore.h"
#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/klitewidget.h"
#include "hullkit/kproxycommand.h"
#include "services/companions/companions.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "services/objects/ancestors.h"
#include "services/objects/keventfilter.h"
#include "shell/dialog/kxscenenavigatecommand.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "zorbit/app.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>

namespace {

using Texts = KxSceneNavigateCommand;

// Whether a proxy command that has no target yet gets loaded before it is triggered. Showing the
// page asks for LoadTarget, and the button for Skip.
enum class ProxyStep { Skip, LoadTarget };

void openWebChartGallery(ProxyStep step)
{
    // trigger() runs host code that may delete the command, so the pointer is a guarded one and is
    // tested again afterwards.
    const QPointer command = findCommandInCurrentWindow("WebChartGallery");
    if (!command)
        return;
    // The cast gives null for a command that is not a proxy, and such a command is triggered as it
    // is.
    auto *proxy = qobject_cast<KProxyCommand *>(command);
    if (step == ProxyStep::LoadTarget && proxy && !proxy->targetCommand())
        proxy->loadTarget();

    // Marks the caller for the length of the trigger. The invalid QVariant set afterwards removes
    // a dynamic property again, so that a later trigger from elsewhere does not carry this mark.
    command->setProperty("_Caller_", "chartwins");
    command->trigger();
    if (command)
        command->setProperty("_Caller_", {});
}

void searchDashboardTemplates()
{
    // Without a core the click does no more than close the dialog, which has happened by now.
    if (IKTilboCore *core = tilboCore())
        core->runStoreAction({{"entry", "more_dashboard_chart_click"}, {"action", "search:template:数据看板"}});
}

QWidget *createPicture(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    // The file name contains the app's name, so an app needs its own picture among the icons.
    // QIcon reports no error for a missing file and the label would just stay blank.
    const QIcon icon(QString(":/icons/other_chart_%1.svg").arg(zorbit::appName()));
    picture->setPixmap(icon.pixmap(KLiteStyle::dpiScaledSize(288, 250)));
    return picture;
}

QWidget *createDescription(QWidget *parent)
{
    auto *box = new KLiteWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto *firstLine = new KLiteLabel(Texts::tr(
        "To provide more chart types, the \"Dynamic Chart\" entry has been moved to \"Insert - Dynamic Chart\""));
    layout->addWidget(firstLine);
    // Other apps get the first line alone, without the fixed size and theme class that are meant
    // for the two-line box.
    if (!isQelApp())
        return box;

    auto *secondLine = new KLiteLabel(
        Texts::tr("The \"Data Dashboard\" entry has been moved to \"Insert - More Templates - Template Center\""));
    layout->addSpacing(dp(6));
    layout->addWidget(secondLine);
    for (KLiteLabel *line : {firstLine, secondLine})
        layout->setAlignment(line, Qt::AlignLeft);
    layout->setAlignment(Qt::AlignCenter);
    box->setFixedSize(KLiteStyle::dpiScaledSize(428, 78));
    box->applyThemeClass("KxChartDlgOnlineChartCommand-Desc");
    return box;
}

/// A button that closes the dialog and then acts.
KLiteButton *createLeaveButton(QDialog *dialog, const QString &text, const char *themeClass, const char *element,
                               void (*action)())
{
    auto *button = new KLiteButton(dialog, KLiteButton::SizeType::Medium);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(text);
    button->setFixedSize(KLiteStyle::dpiScaledSize(116, 32));
    button->applyThemeClass(themeClass);
    KxChartDialogButtonReporter::install(element, button, "button@other_chart");
    // The result of close() is not looked at, so the action runs even if the dialog refuses to
    // close. The action is a plain function pointer without captures and therefore needs nothing
    // from the dialog or the button.
    QObject::connect(button, &KLiteButton::clicked, dialog, [dialog, action] {
        dialog->close();
        action();
    });
    return button;
}

QLayout *createButtonRow(QDialog *dialog)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(createLeaveButton(dialog, Texts::tr("View Dynamic Chart"), "KLiteButton-Major-baseFont",
                                     "view_webchart@button", [] { openWebChartGallery(ProxyStep::Skip); }));
    if (isQelApp()) {
        row->addSpacing(dp(24));
        row->addWidget(createLeaveButton(dialog, Texts::tr("View Data Dashboard"), "KLiteButton-Minor-baseFont",
                                         "view_dashboard@button", searchDashboardTemplates));
    }
    return row;
}

} // namespace

QWidget *createOtherChartPage(QDialog *dialog)
{
    auto *page = new QWidget(dialog);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 33, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(createPicture(page), 0, Qt::AlignHCenter);
    layout->addWidget(createDescription(page), 0, Qt::AlignHCenter);
    layout->addSpacing(dp(24));
    // The row's buttons are created as children of the dialog, and move to the page once the row
    // joins the page's layout.
    QLayout *buttons = createButtonRow(dialog);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignHCenter);

    // Reacts to each Show event of the page, not just the first, so the page must not be shown
    // merely to prepare or measure it.
    new KEventFilter(page, [](QObject *watched, QEvent *event) {
        if (event->type() != QEvent::Show)
            return false;
        // The dialog is looked up when the event comes, from the page's parents at that time.
        if (auto *owner = nearest<QDialog>(watched))
            owner->close();
        openWebChartGallery(ProxyStep::LoadTarget);
        // False lets the page handle its Show event as usual.
        return false;
    });
    return page;
}

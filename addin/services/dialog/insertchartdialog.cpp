/*
 * Reads the dialog's properties and calls its slots by name, so the add-in needs none of its
 * types. The queries start from a widget and climb to the nearest QDialog, while the actions take
 * the dialog itself and answer false when a call cannot be made.
 */
#include "services/dialog/insertchartdialog.h"

#include "services/objects/ancestors.h"

#include <QDialog>
#include <QVariant>

QString dialogEntrance(QObject *widget)
{
    const QDialog *dialog = nearest<QDialog>(widget);
    return dialog ? dialog->property("entrance").toString() : QString();
}

QString dialogZoneCode(QObject *widget)
{
    QDialog *dialog = nearest<QDialog>(widget);
    // The pivot mark wins if both are set. Without a dialog both tests fail and the answer is
    // "insol".
    if (isPivotChartDialog(dialog))
        return "pivtb";
    return isSlideMasterDialog(dialog) ? "nvyxtb" : "insol";
}

bool isPivotChartDialog(QObject *object)
{
    return object && object->property("isPivotChart").toBool();
}

bool isSlideMasterDialog(QObject *object)
{
    return object && object->property("isVyxMaster").toBool();
}

bool switchDialogUserTab(QObject *dialog, DialogUserTab tab)
{
    // The "User" page is selected before its tabs are looked for. If the second stage fails, the
    // dialog stays on that page.
    if (!dialog || !QMetaObject::invokeMethod(dialog, "setChartTypeIndex", Q_ARG(QString, "User")))
        return false;
    QWidget *tabs = dialog->findChild<QWidget *>("usertabs");
    return tabs && QMetaObject::invokeMethod(tabs, "setCurrentIndex", Q_ARG(int, int(tab)));
}

bool gotoCollectionTab(QObject *dialog)
{
    return switchDialogUserTab(dialog, DialogUserTab::Collection);
}

bool runDialogAction(QObject *dialog, const QString &action)
{
    if (action == "close_dialog")
        return dialog && QMetaObject::invokeMethod(dialog, "close");
    if (action == "goto_recent")
        return switchDialogUserTab(dialog, DialogUserTab::Recent);
    // An unknown action ends here as false, without touching the dialog.
    return action == "goto_collection" && gotoCollectionTab(dialog);
}

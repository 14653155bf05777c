/*
 * Builds and refreshes the drop-down page for a chart type. The type comes from the parent widget
 * or its ancestors, and chartTypeUrl() turns it into the page address. createExtendedWidget() lets
 * the base template find or make the container, which calls createContentWidget() only for a new
 * one; it then tells the page the current type, since a reused container may have been loaded for
 * another.
 */
#include "web/views/quicktype/plotbaytypequickcommand.h"

#include "services/commands/clonecommand.h"
#include "services/document/datasource.h"
#include "services/host/client.h"
#include "services/paths/pageaddresses.h"
#include "web/views/quicktype/plotbaytypequickdialog.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

QString PlotbayTypeQuickCommand::chartTypeOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const QVariant type = widget->property("chart_type"); !type.isNull())
            return type.toString();
    }
    return {};
}

QString PlotbayTypeQuickCommand::chartTypeUrl(const QString &chartType)
{
    // Only the tag and the keyword's lookup text are in lower case. For "Bar" the query gets
    // tag=bar, but entrance=qelinsBar and upperEntrySource=insert_Bar.
    const QString tag = chartType.toLower();
    QUrl url(webPageUrl(KxOnlineChartPage::QelQuickDropDown));
    QUrlQuery query(url);
    query.addQueryItem("tag", tag);
    query.addQueryItem("keyword", tr(tag.toLatin1().constData()));
    query.addQueryItem("entrance", "qelins" + chartType);
    query.addQueryItem("upperEntrySource", "insert_" + chartType);
    query.addQueryItem("version", "chart19");
    url.setQuery(query);
    return url.toString();
}

KCommand *PlotbayTypeQuickCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

bool PlotbayTypeQuickCommand::isDataSourceValid()
{
    // The check of the selected cells applies to the spreadsheet only; in other hosts the source
    // counts as valid.
    return !isQelApp() || isQelDataSourceValid();
}

QWidget *PlotbayTypeQuickCommand::createContentWidget(QWidget *parent)
{
    auto *dialog = new PlotbayTypeQuickDialog(parent, "plotbay_quick", this);
    dialog->init(QDir::fromNativeSeparators(chartTypeUrl(chartTypeOf(parent))), "kx_online_chart_gallery_command");
    dialog->setProperty("livepreview_track_id", "charttypeicon");
    return dialog;
}

QWidget *PlotbayTypeQuickCommand::createExtendedWidget(QWidget *parent)
{
    auto *container = qobject_cast<KTilboCommonIndependWidget *>(KTilboCommonCommand::createExtendedWidget(parent));
    if (!container)
        return nullptr;
    // The call is queued, so the popup takes its preferred size only after control is back in the
    // event loop. With the popup as context, the call is dropped if the popup is destroyed first.
    if (auto *popup = nearest<KPopupWidget>(container))
        QMetaObject::invokeMethod(
            popup, [popup] { popup->resize(popup->getPreferSize()); }, Qt::QueuedConnection);

    if (auto *dialog = qobject_cast<PlotbayTypeQuickDialog *>(container->contentWidget())) {
        const QString type = chartTypeOf(parent);
        dialog->showChartType(type, chartTypeUrl(type));
    }
    return container;
}

#include "moc_plotbaytypequickcommand.cpp"

/*
 * Brings a template into the document by three routes. Online charts and data-service charts are
 * described in variant maps and go through applyTilboResource(), which logs the call and judges
 * its result; a restyle calls the chart service directly inside a format transaction. After a
 * success each route opens the process pane, and the online and restyle routes also announce a
 * changed chart type. The chart's tag is JSON kept as hex digits in the shape's description.
 */
#include "services/document/applyresource.h"

#include "companions/iktilbocoreqhalgo.h"
#include "companions/iktilboresapply.h"
#include "dizaver/jsonhelper.h"
#include "dizaver/kdcinfoc.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kformatstatictransguard.h"
#include "hullkit/kformattransguard.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/chartpanes.h"
#include "services/document/hostaccess.h"
#include "services/document/ktilbotransactionhelper.h"
#include "services/document/selectedshapetag.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/storerequests.h"
#include "zmo/abstractshape.h"
#include "zmo/zmochart.h"

#include <QJsonDocument>

namespace {

QVariantMap commonMap(const QString &type)
{
    return {{"type", type}, {"req_id", ""}, {"appId", "orv_pc_plotbay"}};
}

QString undoStepName()
{
    return KxOnlineChartStyleControll::tr("ApplyOnlineChart");
}

void notifyChartTypeChanged()
{
    if (KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance())
        state->notifyChartTypeChanged();
}

void reportToMonitor(const QString &message)
{
    if (KDcInfoCDetail::isFirebasePlatform())
        return;
    // Looked up once, at the first report, and kept even when null: a monitoring library that is
    // missing then is not searched for again in this process.
    static const SreMonitorPostFunction post = sreMonitorPost();
    if (!post)
        return;

    KSreMonitorRecord record;
    record.kind = "resapply";
    record.source = "tilboResApply";
    record.message = message;
    post(&record);
}

} // namespace

int applyTilboResource(const QVariantMap &common, const QVariantMap &params, QVariantMap &result)
{
    IKTilboResApply *applier = tilboResApply();
    // A missing applier gets a failure code of its own, so it is logged and monitored like any
    // other failed call.
    const int code = applier ? applier->apply(common, params, result) : IKTilboResApply::ApplierMissing;

    using JsonHelper::convertVariantToString;
    const QString line = QString("common %1, params %2, result %3, errorcode %4")
                             .arg(convertVariantToString(common), convertVariantToString(params),
                                  convertVariantToString(result), QString::number(code));
    // A refusal is a failure for the caller and for "is_ok", but it is not sent to the monitor.
    if (code != IKTilboResApply::Success && code != IKTilboResApply::Refused)
        reportToMonitor(line);
    // Added after the line was built, so the log shows the result as the applier left it.
    result.insert("is_ok", code == IKTilboResApply::Success);
    KxLoggerLite::writeInfo("ktilboresapply", line);
    return code;
}

bool applyOnlineChart(QObject *related, const QString &resourcePath, const QString &id, const QString &resType,
                      bool isThemeOverride)
{
    // The applier works on a window, whichever of its widgets asks.
    const KxApplication *application = KxApplication::instance();
    // Null when there is no application or no window for the object; the applier is called all the
    // same.
    QObject *mainWindow = application ? application->findRelativeMainWindowX(related) : nullptr;
    QVariantMap common = commonMap("online_chart");
    common.insert("MainWindowRelatedObject", QVariant::fromValue(mainWindow));
    const QVariantMap params{
        {"resourcePath", resourcePath},
        {"resType", resType},
        {"id", id},
        {"isThemeOverride", isThemeOverride},
    };

    // Opened before the applier runs, so that its changes fall inside the step. A failed apply
    // returns without the commit.
    KTilboTransactionHelper transaction(undoStepName());
    QVariantMap result;
    if (applyTilboResource(common, params, result) != IKTilboResApply::Success)
        return false;

    transaction.commit();
    setChartShapeTag("chartResId", id);
    notifyChartTypeChanged();
    // Called for its effect, opening the pane. The answer is dropped, so a pane that does not open
    // leaves the apply a success.
    isTaskAutoChart();
    return true;
}

bool applyDataServiceChart(const QVariantMap &resInfo)
{
    QVariantMap result;
    if (applyTilboResource(commonMap("dscharts"), {{"resInfo", resInfo}}, result) != IKTilboResApply::Success)
        return false;

    // Of the data-service charts only maps are posted as recently used here, whatever the case of
    // the type: "Map" passes like "map". An id that is no number is posted as 0.
    if (resInfo.value("dschart_type").toString().compare("map", Qt::CaseInsensitive) == 0)
        postRecentlyUsedChart(qint64(resInfo.value("id").toULongLong()));
    isTaskAutoChart();
    return true;
}

bool applyChartStyleInTransaction(const QString &resourcePath, const QString &id, bool useDocTheme, int mode)
{
    KFormatTransGuard guard(coreApplication(), undoStepName(), true);
    KFormatStaticTransGuard *hostTransaction = KFormatStaticTransGuard::instance();
    // A transaction that the host already runs is joined and takes over this step's description;
    // otherwise the guard starts one of its own. If the template cannot be applied, the function
    // returns without committing.
    if (hostTransaction->isRunning())
        hostTransaction->setDescript(undoStepName());
    else
        guard.start();

    IKTilboChartService *service = tilboChartService();
    if (!service || !service->applyTemplateToSelection(resourcePath, id, useDocTheme, mode))
        return false;

    if (!hostTransaction->isRunning())
        guard.commit();
    isTaskAutoChart();
    notifyChartTypeChanged();
    return true;
}

void setChartShapeTag(const QString &key, const QString &value)
{
    IKTilboCore *core = tilboCore();
    IKTilboCoreQhAlgo *algo = core ? core->qhAlgo() : nullptr;
    plinth::zm_comptr<oldapi::ZmoChart> chart;
    // Quietly does nothing without a selected chart, so a caller cannot tell whether the tag was
    // written.
    if (!algo || FAILED(algo->selectedChart(chart.put(), KxApplication::instance()->currentMainWindow())) || !chart)
        return;
    drawing::AbstractShape *shape = algo->chartShape(chart.get());
    if (!shape)
        return;

    // The description is also the shape's alternative text, which the user may have written.
    const QString description = shape->description();
    QJsonObject tag = decodeShapeTag(description);
    // A description that decodes to no members is kept as the user's text. An empty one starts a
    // new tag, and an existing tag keeps its other members.
    if (!description.isEmpty() && tag.isEmpty())
        return;

    tag.insert(key, value);
    // Hex turns the opening brace into "7b", with which every tag written here begins. The digits
    // are plain ASCII, so the Latin-1 conversion loses nothing.
    shape->setDescription(QString::fromLatin1(QJsonDocument(tag).toJson().toHex()));
}

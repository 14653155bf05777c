#include "companions/ikjsapiservice.h"
#include "dizaver/ktilbojsapihost.h"
#include "standin/charts/renderer.h"
#include "standin/host/document/celldata.h"
#include "standin/host/document/document.h"

#include <QBuffer>
#include <QTimer>

namespace standin {
namespace {

constexpr int MaxRowsOrColumns = 2000;
/// Above this the service calls the data large, which still lets a chart be made of it.
constexpr int ManyRowsOrColumns = 1000;
constexpr int LargeData = 2;
constexpr int HugeData = 3;

struct Call
{
    Document &document;
    KJsApiNotify *caller;
    QVariantMap params;
};

QVariantMap success(const QVariant &data)
{
    return {{"callstatus", "ok"}, {"error_code", 0}, {"result", QVariantMap{{"data", data}}}};
}

QVariantMap failure(const QString &message)
{
    return {{"callstatus", "error"}, {"error_code", 1}, {"errormsg", message}};
}

QVariantMap noChartSelected()
{
    return failure("no dynamic chart is selected");
}

const Shape *selectedDynamicChart(const Document &document)
{
    const Shape *dynamic = document.selectedChart(charts::Kind::Dynamic);
    return dynamic ? dynamic : document.selectedChart(charts::Kind::Map);
}

/// Series across and rows down.
QSize selectedDataSize(const Document &document)
{
    const charts::ChartData data = document.selectedData().value_or(charts::ChartData());
    return {data.series.size(), data.rowCount()};
}

QVariantMap isHugeData(const Call &call)
{
    const QRect cells = dataRange(call.document.currentPage(), call.document.selection().cells);
    const QSize size = cells.isValid() ? cells.size() : selectedDataSize(call.document);
    const int extent = std::max(size.width(), size.height());
    return success(QVariantMap{{"huge", extent > MaxRowsOrColumns    ? HugeData
                                        : extent > ManyRowsOrColumns ? LargeData
                                                                     : 0}});
}

QVariantMap isSourceDataRuleMatch(const Call &call)
{
    const QSize size = selectedDataSize(call.document);
    return success(charts::matchesDataRule(call.params["rule"].toString(), size.width(), size.height()));
}

QVariantMap getChartSourceDataRule(const Call &call)
{
    const QSize size = selectedDataSize(call.document);
    return success(QVariantMap{{"rule", QString("series=%1;rows=%2").arg(size.width()).arg(size.height())}});
}

/// Hands the page the chart that it is to work on, if there is one.
QVariantMap scriptReady(const Call &call)
{
    const Shape *shape = selectedDynamicChart(call.document);
    return success(shape ? QVariantMap{{"chart", shape->chart->toJson().toVariantMap()}} : QVariantMap());
}

QVariantMap chartExport(const Call &call)
{
    constexpr QSize MaxSize(4096, 4096);
    const Shape *shape = selectedDynamicChart(call.document);
    if (!shape)
        return noChartSelected();
    QBuffer png;
    if (!charts::renderChart(*shape->chart, shape->geometry.size().boundedTo(MaxSize)).save(&png, "png"))
        return failure("the chart cannot be drawn");
    return success(QVariantMap{{"format", "png"}, {"image", QString::fromLatin1(png.data().toBase64())}});
}

QVariantMap setOption(const Call &call, const QString &option, const QVariant &value, const QString &stepName)
{
    const Shape *shape = selectedDynamicChart(call.document);
    if (!shape)
        return noChartSelected();
    const int id = shape->id;
    const auto write = [&](Shape &edited) { edited.serviceOptions[option] = value; };
    if (!call.document.transact(stepName, [&] { return call.document.editShape(id, write); }))
        return failure("the document cannot be changed");
    return success(QVariantMap{{option, value}});
}

QVariantMap setBorder(const Call &call)
{
    return setOption(call, "border", call.params["border"].toBool(), Document::tr("Change Chart Border"));
}

QVariantMap setChartAggregate(const Call &call)
{
    const QString aggregate = call.params["aggregate"].toString();
    if (!QStringList{"sum", "average", "count", "min", "max"}.contains(aggregate))
        return failure("unknown aggregate");
    return setOption(call, "aggregate", aggregate, Document::tr("Change Chart Aggregate"));
}

QVariantMap getChartAggregate(const Call &call)
{
    const Shape *shape = selectedDynamicChart(call.document);
    return shape ? success(QVariantMap{{"aggregate", shape->serviceOptions.value("aggregate", "sum")}})
                 : noChartSelected();
}

QVariantMap broadcastCustomMessage(const Call &call)
{
    const QVariantMap event{{"methodName", "dsOnCustomMessage"}, {"callstatus", "ok"}, {"result", call.params}};
    int receivers = 0;
    for (const QPointer<KJsApiNotify> &page : KTilboJsApiHost::instance()->apis()) {
        if (page && page != call.caller) {
            page->onResult("dsChartAcceptClientEvent", event);
            ++receivers;
        }
    }
    return success(QVariantMap{{"receivers", receivers}});
}

QVariantMap newMapChart(const Call &call)
{
    const auto chart = charts::Chart::fromJson(QJsonObject::fromVariantMap(call.params["chart"].toMap()));
    if (!chart || chart->kind != charts::Kind::Map)
        return failure("the map is malformed");
    int id = 0;
    if (!call.document.transact(Document::tr("Insert Map"),
                                [&] { return (id = call.document.insertChart(*chart)) != 0; }))
        return failure("the document cannot be changed");
    return success(QVariantMap{{"shapeId", id}});
}

struct Method
{
    const char *name;
    QVariantMap (*run)(const Call &);
};

constexpr Method Methods[] = {
    {"tilbo.chart.orvIsHugeData", isHugeData},
    {"tilbo.chart.orvIsSourceDataRuleMatch", isSourceDataRuleMatch},
    {"tilbo.chart.orvGetChartSourceDataRule", getChartSourceDataRule},
    {"tilbo.chart.orvScriptReady", scriptReady},
    {"tilbo.chart.orvChartExport", chartExport},
    {"tilbo.setBorder", setBorder},
    {"tilbo.chart.orvSetChartAggregate", setChartAggregate},
    {"tilbo.chart.orvGetChartAggregate", getChartAggregate},
    {"tilbo.chart.orvBoardcastCustomMessage", broadcastCustomMessage},
    {"tilbo.chart.orvNewMapChart", newMapChart},
};

QVariantMap dispatch(KJsApiNotify *caller, const QString &name, const QVariant &params)
{
    Document *document = Document::active();
    if (!document)
        return failure("no document is open");
    // Pages wrap their data in a list; the add-in does not.
    const QVariant data = params.type() == QVariant::List ? params.toList().value(0) : params;
    for (const Method &method : Methods) {
        if (name == method.name)
            return method.run({*document, caller, data.toMap()});
    }
    return failure("unknown method");
}

/// The service behind the dynamic charts. A page that names a callback gets the reply there too, from the event loop.
class JsApiService final : public IKJsApiService
{
public:
    QVariant call(KJsApiNotify *notify, const QString &method, const QVariantMap &args) override
    {
        const QVariantMap reply = dispatch(notify, method, args["params"]);
        const QString callback = args["callback"].toString();
        if (notify && !callback.isEmpty())
            QTimer::singleShot(0, notify, [notify, callback, reply] { notify->onResult(callback, reply); });
        return reply;
    }
};

} // namespace
} // namespace standin

extern "C" IKJsApiService *GetJsApiService()
{
    static standin::JsApiService service;
    return &service;
}

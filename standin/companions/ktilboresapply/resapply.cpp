#include "companions/iktilboresapply.h"
#include "os/window.h"
#include "standin/host/document/document.h"
#include "standin/host/document/templates.h"

#include <QApplication>

namespace standin {
namespace {

/// A request of either type, once it has been read.
struct Request
{
    std::optional<charts::ChartTemplate> source;
    ColorSource colors = ColorSource::Template;
    /// A selected chart of the template's kind is restyled, where otherwise a new one is inserted.
    bool prefersSelection = false;
    /// The selected chart must also be of the template's family, so that a pie does not restyle a column chart.
    bool sameFamilyOnly = false;
};

/// A window that a modal dialog covers, as the Insert Chart dialog does, is adding a chart. Anywhere else, in its task
/// pane or its quick-help bar, a template of the selected chart's family is meant for that chart.
bool worksOnSelection(const QWidget *window)
{
    return window && os::IsWindowEnabled(window);
}

Request onlineChartRequest(const QWidget *window, const QVariantMap &params)
{
    return {charts::ChartTemplate::load(params["resourcePath"].toString()),
            params.value("isThemeOverride", true).toBool() ? ColorSource::Template : ColorSource::DocumentTheme,
            worksOnSelection(window), true};
}

Request dataServiceRequest(const QVariantMap &params)
{
    const QVariantMap info = params["resInfo"].toMap();
    const bool fromDialog = info["from"].toString() == "chartwins" || QApplication::activeModalWidget();
    return {charts::ChartTemplate::fromServiceId(info["dschart_id"].toString()), ColorSource::Template, !fromDialog};
}

/// The id of the shape that took the template, or 0.
int carryOut(Document &document, const Request &request)
{
    const Shape *selected = request.prefersSelection ? document.selectedChart(request.source->kind) : nullptr;
    if (selected && request.sameFamilyOnly
        && charts::familyOf(selected->chart->type) != charts::familyOf(request.source->type))
        selected = nullptr;
    if (!selected)
        return insertTemplate(document, *request.source, request.colors);
    const int id = selected->id;
    return applyTemplate(document, id, *request.source, request.colors) ? id : 0;
}

class ResApply final : public IKTilboResApply
{
public:
    int apply(const QVariantMap &common, const QVariantMap &params, QVariantMap &result) override
    {
        const auto fail = [&result](ErrorCode code, const QString &message) {
            result["message"] = message;
            return code;
        };

        const QString type = common["type"].toString();
        if (type != "online_chart" && type != "dscharts")
            return fail(UnknownType, "unknown resource type");
        Document *document = Document::active();
        if (!document)
            return fail(NoDocument, "no document is open");
        const auto *window = qobject_cast<const QWidget *>(common["MainWindowRelatedObject"].value<QObject *>());
        // Says which window the request named, for whoever reads the log.
        if (window)
            result["mainWindow"] = window->metaObject()->className();
        const Request request = type == "dscharts" ? dataServiceRequest(params) : onlineChartRequest(window, params);
        if (!request.source)
            return fail(DamagedResource, "the template is missing or damaged");

        int shapeId = 0;
        if (!document->transact(Document::tr("Apply Online Chart"),
                                [&] { return (shapeId = carryOut(*document, request)) != 0; }))
            return fail(Refused, "the document cannot be changed");
        result["shapeId"] = shapeId;
        return Success;
    }
};

} // namespace
} // namespace standin

extern "C" IKTilboResApply *GetIKTilboResApply()
{
    static standin::ResApply applier;
    return &applier;
}

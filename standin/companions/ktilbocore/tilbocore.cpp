#include "companions/iktilbocoreqhalgo.h"
#include "companions/iktilbodocumentinfoservice.h"
#include "companions/iktilboselectionnotifier.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxcharttoolshelper.h"
#include "hullkit/kxmainwindow.h"
#include "plinth/zm_comptr.h"
#include "standin/companions/ktilbocore/chartservice.h"
#include "standin/companions/ktilbocore/fillseries.h"
#include "standin/companions/ktilbocore/previewwindow.h"
#include "standin/companions/ktilbocore/progressbarservice.h"
#include "standin/host/document/document.h"
#include "zmo/ikdocument.h"
#include "zmo/ikshape.h"
#include "zmo/zmochart.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {
namespace {

class QuickHelp final : public IKTilboCoreQhAlgo
{
public:
    HRESULT selectedChart(oldapi::ZmoChart **chart, KxMainWindow *window) override
    {
        return GetChart(KMainWindow::getCoreApplication(window), chart);
    }

    drawing::AbstractShape *chartShape(oldapi::ZmoChart *chart) override
    {
        const auto object = plinth::query<IKDrawingObject>(chart);
        return object ? object->abstractShape() : nullptr;
    }

    void setPreviewVisible(KxMainWindow *window, bool visible) override
    {
        if (Document *document = Document::active(); document && window && !visible)
            document->endPreview(false);
    }
};

class DocumentInfo final : public IKTilboDocumentInfoService
{
public:
    QString documentInfo(IKDocument *document) override
    {
        QJsonObject info;
        if (const Document *open = behind(document)) {
            for (auto used = open->usedResources().begin(); used != open->usedResources().end(); ++used)
                info[QString::number(used.key())] = QJsonArray::fromStringList(used.value());
        }
        return QJsonDocument(info).toJson(QJsonDocument::Compact);
    }

    void noteResourceApplied(IKDocument *document, int resourceClass, const QString &resourceId, int progress) override
    {
        if (Document *open = behind(document); open && progress == Complete)
            open->noteUsedResource(resourceClass, resourceId);
    }

private:
    static Document *behind(IKDocument *document)
    {
        return document && document->state() == 0 ? Document::active() : nullptr;
    }
};

class Panes final : public IKTilboPaneService
{
public:
    bool openPane(KxMainWindow *window, const QVariantMap &params) override
    {
        return window && window->showTaskPane(params["targetid"].toString(), params);
    }
};

class SelectionNotifier final : public IKTilboSelectionNotifier
{
public:
    SelectionNotifier(QObject *receiver, QObject *parent)
        : IKTilboSelectionNotifier(parent)
        , m_receiver(receiver)
    {}

    void start() override
    {
        if (const Document *document = Document::active())
            connect(document, &Document::selectionChanged, this, &SelectionNotifier::tell, Qt::UniqueConnection);
    }

private:
    void tell()
    {
        if (m_receiver)
            emit selectionChange(KxApplication::instance()->currentMainWindow());
    }

    QPointer<QObject> m_receiver;
};

/// What the document is about. Looks are left out, so that restyling does not make it another document.
QVariantMap describeContent(const Document &document)
{
    constexpr int MaxCharts = 50;
    QVariantList described;
    for (const Page &page : document.pages()) {
        for (const Shape &shape : page.shapes) {
            if (!shape.chart || described.size() == MaxCharts)
                continue;
            QStringList series;
            for (const charts::Series &one : shape.chart->data.series)
                series.append(one.name);
            described.append(QVariantMap{{"page", page.name},
                                         {"type", charts::chartTypeKey(shape.chart->type)},
                                         {"title", shape.chart->title},
                                         {"series", series}});
        }
    }
    return {{"app", appKindName(document.app())}, {"title", document.content().title}, {"charts", described}};
}

/// Where the document came from. The store's names of its template are given as the file holds them, empty ones too,
/// and only by a document that was made from one.
QVariantMap templateData(const Document &document)
{
    QVariantMap data{{"related_resources", QVariantMap{{"font_scheme", document.theme().fontScheme}}}};
    if (const std::optional<TemplateIdentity> &madeFrom = document.content().madeFrom)
        data.insert({{"resource_uuid", madeFrom->resourceUuid}, {"preview_id", madeFrom->previewId}});
    return data;
}

class TilboCore final : public IKTilboCore
{
public:
    IKTilboChartService *chartService() override { return &m_charts; }
    IKTilboCoreQhAlgo *qhAlgo() override { return &m_quickHelp; }
    IKTilboDocumentInfoService *documentInfoService() override { return &m_documentInfo; }
    IKTilboPaneService *paneService() override { return &m_panes; }
    IKTilboProgressBarService *progressBarService() override { return &m_progressBars; }

    IKTilboSelectionNotifier *selectionNotifier(QObject *receiver, QObject *parent) override
    {
        return new SelectionNotifier(receiver, parent);
    }

    QStringList supportedExtensions() const override
    {
        const Document *document = Document::active();
        return document && document->app() == AppKind::Spreadsheet ? QStringList{"qelfillSeries"} : QStringList();
    }

    IKTilboExtension *extensionObject(int index) override
    {
        return index == 0 && !supportedExtensions().isEmpty() ? &m_fillSeries : nullptr;
    }

    QVariantMap documentData(const QString &key, const QVariantMap &) override
    {
        const Document *document = Document::active();
        if (document && key == "docContent")
            return describeContent(*document);
        if (document && key == "docTemplateId")
            return templateData(*document);
        return {};
    }

    KTilboPreviewHost previewHost(QWidget *widget, QObject *page) override { return {widget, page}; }

    KTilboPreviewWindow *createPreviewWindow(QWidget *parent, const KTilboPreviewHost &host,
                                             const KxCorePreviewConfig &config) override
    {
        return new PreviewWindow(parent, host, config);
    }

    bool canOpenTaskPane(KxMainWindow *window) override { return window && Document::active(); }

    bool openTaskPane(KxMainWindow *window, const QVariantMap &request) override
    {
        return canOpenTaskPane(window) && window->showTaskPane("TpTilboStore", request);
    }

    bool runStoreAction(const QVariantMap &request) override
    {
        return openTaskPane(KxApplication::instance()->currentMainWindow(), request);
    }

private:
    ChartService m_charts;
    QuickHelp m_quickHelp;
    DocumentInfo m_documentInfo;
    Panes m_panes;
    ProgressBarService m_progressBars;
    FillSeries m_fillSeries;
};

} // namespace
} // namespace standin

extern "C" IKTilboCore *GetIKTilboCore()
{
    static standin::TilboCore core;
    return &core;
}

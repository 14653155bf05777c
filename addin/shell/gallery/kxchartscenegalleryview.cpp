/*
 * Shows the store templates that belong to the content package of the current scene. A scene
 * change stores the package and starts the list again; requestPage() then sends that package with
 * the model's paging state, and an answer is used only while its request is still the latest.
 */
#include "shell/gallery/kxchartscenegalleryview.h"

#include "dizaver/jsonhelper.h"
#include "services/objects/kcontextbinder.h"
#include "services/store/storerequests.h"
#include "widgets/gallery/ktilbopaginggallerymodel.h"
#include "widgets/gallery/ktilbopaginggalleryview.h"

KxChartSceneGalleryView::KxChartSceneGalleryView(QWidget *parent)
    : KxChartGalleryView(parent)
{
    pagingView()->hideBottomLabel();
}

void KxChartSceneGalleryView::onSceneChanged(const QVariantMap &data)
{
    const QVariantMap package = data.value("content_package").toMap();
    // Packages are compared as text. The same one is skipped only during a load, so choosing it
    // again later reloads the list.
    if (isLoading() && JsonHelper::convertVariantToString(package) == JsonHelper::convertVariantToString(m_package))
        return;

    startOver();
    // requestPage() reads m_package, so it has to be replaced before loading starts.
    m_package = package;
    loadData();
}

void KxChartSceneGalleryView::requestPage(int request)
{
    const auto onAnswer = [this, request](bool ok, const ktilboresnetwork::DownloadFailInfo &failure,
                                          const QList<KRecommendInfo> &records) {
        if (!isLatestRequest(request))
            return;
        // A scene's list comes without a total: it ends with the first empty page.
        if (ok)
            showAnswer(records, !records.isEmpty());
        else
            showFailure(failure);
    };
    requestSceneTemplateList("NRSYYMLCZXTBDK", m_package, model()->currentPage(), model()->pageSize(), paymentType(),
                             KContextBinder(this, onAnswer));
}

#include "moc_kxchartscenegalleryview.cpp"

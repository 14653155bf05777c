/*
 * Fetches the recommended styles in two steps, the chart's tags and then the list for those tags,
 * and turns the records into gallery items. prepareItems() starts the chain, and finish() ends it
 * with a load state, whether it succeeded or not. Callbacks carry the generation they were made
 * in, so clear() can abandon a chain just by raising the number.
 */
#include "shell/styles/kxonlinechartstylemodel.h"

#include "hullkit/kxcharttoolshelper.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/objects/kcontextbinder.h"
#include "shell/items/kxonlinechartstyleitem.h"
#include "zmo/zmochart.h"

#include <QUuid>

namespace {
constexpr int DefaultItemNum = 15;
constexpr int NotSent = -1;
} // namespace

KxOnlineChartStyleModel::KxOnlineChartStyleModel(QObject *owner)
    : KTilboOnlineGalleryModel(owner)
{}

// Null for an index without an element and for an element of another type, so callers have to test
// the result.
KxOnlineChartStyleItem *KxOnlineChartStyleModel::styleItem(int index) const
{
    return qobject_cast<KxOnlineChartStyleItem *>(element(index));
}

void KxOnlineChartStyleModel::setCurrentIndex(const QString &path)
{
    // The search goes on after a hit, so the last of several items with the same path wins.
    // Callers should keep an empty path out, as update() does: it would match an item that has no
    // file yet.
    int match = -1;
    for (int i = 0; i < count(); ++i) {
        if (const KxOnlineChartStyleItem *item = styleItem(i); item && item->recommendInfo().localPath == path)
            match = i;
    }
    // The int selects the base class's overload, which the using declaration in the class keeps
    // visible. A path that is not in this list passes on -1.
    setCurrentIndex(match);
}

bool KxOnlineChartStyleModel::clickIndex(int index)
{
    if (element(index))
        return KTilboOnlineGalleryModel::clickIndex(index);

    clearStatus();
    emit indexClicked(-1);
    return true;
}

void KxOnlineChartStyleModel::clear()
{
    ++m_generation;
    m_busy = false;
    KTilboOnlineGalleryModel::clear();
    // An invalid QVariant removes the dynamic property, so requestList() makes a new id for the
    // next list.
    setProperty(RecommendIdProperty, QVariant());
}

template<typename Callable>
auto KxOnlineChartStyleModel::unlessAbandoned(Callable callable)
{
    // A request sent in generation 4 and answered after clear() has made it 5 is dropped. It
    // neither adds items nor ends the busy state of the newer request.
    return KContextBinder(this, [this, callable, generation = m_generation](const auto &answer) {
        if (generation == m_generation)
            callable(answer);
    });
}

bool KxOnlineChartStyleModel::prepareItems()
{
    if (m_busy)
        return true;
    m_busy = true;
    setState(LoadState::Loading);

    const QString position = property(PositionProperty).toString();
    // The model stays busy here, so a position that is set later takes effect only after clear().
    if (position.isEmpty())
        return true;

    // The chart type is read once and handed on to the second request, so both steps ask about the
    // same type even if the selection changes in between.
    IKTilboChartService *service = tilboChartService();
    const QString chartType = service ? service->currentChartSubTypeName() : QString();
    const auto onTags = [this, chartType, position](const ChartTagList &tags) {
        requestList(chartType, position, tags);
    };
    requestChartTags(NotSent, NotSent, {}, chartType, unlessAbandoned(onTags), failureCallback());
    return true;
}

RequestFailureCallback KxOnlineChartStyleModel::failureCallback()
{
    return unlessAbandoned([this](const ktilboresnetwork::DownloadFailInfo &failure) {
        finish(failure.failKind == ktilboresnetwork::FailKind::Timeout ? LoadState::TimedOut : LoadState::Failed);
    });
}

void KxOnlineChartStyleModel::requestList(const QString &chartType, const QString &position, const ChartTagList &tags)
{
    if (tags.isEmpty()) {
        finish(LoadState::Empty);
        return;
    }

    // finish() leaves the id in place, so a retry after a failure goes out under the same one.
    if (recommendId().isEmpty())
        setProperty(RecommendIdProperty, QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QVariant itemNum = property(RequestItemNumProperty);
    QVariantList tagIds;
    for (const auto &tag : tags)
        tagIds.append(tag.first.toULongLong());

    requestChartStyleRecommend(
        chartType, tagIds, position, recommendId(), itemNum.isValid() ? itemNum.toInt() : DefaultItemNum, 0,
        unlessAbandoned([this](const QList<KRecommendInfo> &records) { onList(records); }), failureCallback());
}

void KxOnlineChartStyleModel::onList(const QList<KRecommendInfo> &records)
{
    for (const KRecommendInfo &record : records)
        addElement(new KxOnlineChartStyleItem(this, record));

    // Without a chart nothing is known, and the previous chart's style must not be written to the next one.
    m_rememberedStyle = os::ScopedVariant(UnknownStyle);
    if (plinth::zm_comptr<oldapi::ZmoChart> chart; SUCCEEDED(GetChart(coreApplication(), chart.put())) && chart)
        chart->getChartStyle(&m_rememberedStyle);
    finish(count() == 0 ? LoadState::Empty : LoadState::Loaded);
}

void KxOnlineChartStyleModel::finish(LoadState state)
{
    m_busy = false;
    setState(state);
}

#include "moc_kxonlinechartstylemodel.cpp"

#pragma once

#include "os/variant.h"
#include "services/store/storerequests.h"
#include "widgets/gallery/ktilboonlinegallerymodel.h"

class KxOnlineChartStyleItem;

/// The styles that the store recommends for the selected chart. Fetching asks for the chart's tags and then for the
/// list; clear() abandons a request that is under way. Without a position it never leaves the loading state.
class KxOnlineChartStyleModel : public KTilboOnlineGalleryModel
{
    Q_OBJECT

public:
    /// Dynamic properties: where the gallery stands, how many styles it wants, and the id of the current list.
    static constexpr char PositionProperty[] = "chartPosition";
    static constexpr char RequestItemNumProperty[] = "chartRequestItemNum";
    static constexpr char RecommendIdProperty[] = "chartRecommendId";
    static constexpr std::int32_t UnknownStyle = -1;

    explicit KxOnlineChartStyleModel(QObject *owner);

    KxOnlineChartStyleItem *styleItem(int index) const;
    QString recommendId() const { return property(RecommendIdProperty).toString(); }
    /// The style number that the selected chart had when the list arrived.
    const os::ScopedVariant &rememberedStyle() const { return m_rememberedStyle; }

    using KTilboOnlineGalleryModel::setCurrentIndex;
    /// Marks the style that was downloaded to this file.
    void setCurrentIndex(const QString &path) override;
    /// A style does not become current by being clicked, only by being applied.
    bool clickIndex(int index) override;
    void clear() override;

protected:
    bool prepareItems() override;

private:
    template<typename Callable>
    auto unlessAbandoned(Callable callable);
    RequestFailureCallback failureCallback();
    void requestList(const QString &chartType, const QString &position, const ChartTagList &tags);
    void onList(const QList<KRecommendInfo> &records);
    void finish(LoadState state);

    os::ScopedVariant m_rememberedStyle{UnknownStyle};
    bool m_busy = false;
    int m_generation = 0;
};

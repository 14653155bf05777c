#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class KGalleryAbstractModel;
class KTilboOnlineGalleryView;
class KxOnlineChartStyleModel;

/// What the drop-down's and the quick-help bar's style lists have in common: the header, the gallery and the
/// telemetry of a visit, which starts whenever the widget is shown. It owns neither model.
class KxOnlineChartStyleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString chartRecommendId READ chartRecommendId)
    Q_PROPERTY(int defaultItemCnt READ defaultItemCnt)

public:
    QString chartRecommendId() const;
    /// How many styles the host's own gallery has.
    int defaultItemCnt() const;

protected:
    /// @p floating is true in the quick-help bar.
    KxOnlineChartStyleWidget(bool floating, KxOnlineChartStyleModel *model, QWidget *parent,
                             KGalleryAbstractModel *hostModel);

    KxOnlineChartStyleModel *model() const;

    struct Header
    {
        QString title;
        QString linkText;
        QString linkProbeName;
        int rightMargin;
    };
    QWidget *createHeader(const Header &header, const std::function<void()> &onLinkClicked);
    /// A gallery of @p count styles, which is what the model asks the store for from now on. It opens on the page of
    /// the model's present state.
    KTilboOnlineGalleryView *createGallery(const QString &skeletonName, int count);

private:
    void installStylePageReporter();
    void installStyleListReporters(KTilboOnlineGalleryView *view, int count);
    /// Reports the first @p count styles, those that the widget shows at once.
    void reportOnlineItems(int count) const;

    const bool m_floating;
    QPointer<KxOnlineChartStyleModel> m_model;
    QPointer<KGalleryAbstractModel> m_hostModel;
    /// The styles that came before the widget was shown, to be reported once its visit has begun.
    int m_unreportedItems = 0;
};

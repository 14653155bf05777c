/*
 * Forms the common base of the drop-down's and the quick-help bar's style widgets: it builds the
 * header row and the gallery view, and reports what the user gets to see. A visit begins when the
 * widget is shown and gets a new track id, which the reports read back from the widget's
 * properties through StyleVisit. Two things can happen before that id exists: the gallery view is
 * shown, or the list is loaded. A queued call covers the first, and m_unreportedItems the second.
 */
#include "shell/styles/kxonlinechartstylewidget.h"

#include "dizaver/kliteclickablelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "services/objects/ancestors.h"
#include "services/objects/keventfilter.h"
#include "services/util/smallservices.h"
#include "shell/items/kxonlinechartstyleitem.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "shell/styles/stylevisit.h"
#include "telemetry/beautifyreports.h"
#include "telemetry/directreports.h"
#include "widgets/gallery/ktilboonlinegalleryview.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

// A dynamic property that counts the value changes of the surrounding scroll bar. It goes back to
// 0 when the widget is shown.
constexpr char ScrollProperty[] = "scroll";

// Returning false lets the event go on to the watched object, so observing a click does not
// swallow it.
void observe(QObject *watched, QEvent::Type type, std::function<void()> action)
{
    new KEventFilter(watched, [type, action = std::move(action)](QObject *, QEvent *event) {
        if (event->type() == type)
            action();
        return false;
    });
}

} // namespace

KxOnlineChartStyleWidget::KxOnlineChartStyleWidget(bool floating, KxOnlineChartStyleModel *model, QWidget *parent,
                                                   KGalleryAbstractModel *hostModel)
    : QWidget(parent)
    , m_floating(floating)
    , m_model(model)
    , m_hostModel(hostModel)
{
    // The entry id is made once per widget, while the track id is replaced at every show. Two
    // openings of the same widget share the first and differ in the second.
    setProperty(StyleVisit::EntryIdProperty, newIdString());
    setProperty(StyleVisit::TrackIdProperty, newIdString());
    installStylePageReporter();
}

QString KxOnlineChartStyleWidget::chartRecommendId() const
{
    return m_model ? m_model->recommendId() : QString();
}

int KxOnlineChartStyleWidget::defaultItemCnt() const
{
    return m_hostModel ? m_hostModel->count() : 0;
}

KxOnlineChartStyleModel *KxOnlineChartStyleWidget::model() const
{
    return m_model;
}

QWidget *KxOnlineChartStyleWidget::createHeader(const Header &header, const std::function<void()> &onLinkClicked)
{
    auto *title = new KLiteLabel(header.title);
    title->applyThemeClass("KxChartStyleGallery-Title");

    auto *link = new KLiteClickableLabel(header.linkText);
    link->applyThemeClass("KxChartStyleGallery-Link");
    link->setUnderlineMode(KLiteClickableLabel::UnderlineMode::OnHover);
    link->setProperty("vantorName", header.linkProbeName);
    connect(link, &KLiteClickableLabel::labelClicked, this, onLinkClicked);
    // The filter runs before the label itself handles the release, so the ids are read before a
    // handler of that release can close the popup.
    observe(link, QEvent::MouseButtonRelease, [this] {
        const StyleVisit visit = StyleVisit::of(this);
        reportBeautifyMoreClick(m_floating, visit.entryId, visit.trackId, "more");
    });

    auto *row = new QWidget(this);
    row->setFixedHeight(dp(22));
    auto *layout = new QHBoxLayout(row);
    // The right margin is passed unscaled by the subclass: 0 in the drop-down, 16 in the
    // quick-help bar.
    layout->setContentsMargins(KRTLHelper::toVisualMargins(KLiteStyle::dpiScaledMargins(8, 0, header.rightMargin, 0)));
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(link);
    return row;
}

KTilboOnlineGalleryView *KxOnlineChartStyleWidget::createGallery(const QString &skeletonName, int count)
{
    auto *view = new KTilboOnlineGalleryView(skeletonName, m_model, this);
    view->setMaxViewNum(count);
    // The model keeps its list from one widget to the next, and a view hears only of the changes after it was made.
    // Brought up to date before the reporters are in place: this visit has shown nothing yet.
    if (m_model->state() != KTilboOnlineGalleryModel::LoadState::Loading)
        view->onStateChanged(m_model->state());
    installStyleListReporters(view, count);
    // requestList() reads this number when the tags have arrived, so it still takes effect for a
    // request whose first step is under way.
    m_model->setProperty(KxOnlineChartStyleModel::RequestItemNumProperty, count);
    return view;
}

void KxOnlineChartStyleWidget::installStylePageReporter()
{
    // The filter sees the event before the widget's own showEvent(), so the new track id is in
    // place before a subclass fetches its list there.
    observe(this, QEvent::Show, [this] {
        setProperty(ScrollProperty, 0);
        setProperty(StyleVisit::TrackIdProperty, newIdString());
        setProperty("show_time", QDateTime::currentMSecsSinceEpoch());

        const StyleVisit visit = StyleVisit::of(this);
        reportBeautifyPageDisplay(m_floating, visit.entryId, visit.trackId);
        reportBeautifyDefaultListDisplay(visit.entryId, visit.trackId, m_floating);
        // std::exchange() takes the count and leaves 0, so a list that was held back is reported
        // in this visit and not once more at the next show.
        if (const int count = std::exchange(m_unreportedItems, 0); count > 0)
            reportOnlineItems(count);
    });

    // Looked up once among the ancestors, so the widget needs its final parent at construction.
    // The scroll area that the drop-down's widget creates lies inside it and is not the one meant
    // here.
    if (const auto *area = nearest<QScrollArea>(this)) {
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { setProperty(ScrollProperty, property(ScrollProperty).toInt() + 1); });
    }
}

void KxOnlineChartStyleWidget::installStyleListReporters(KTilboOnlineGalleryView *view, int count)
{
    observe(view, QEvent::Show, [this, count] {
        // Qt shows the children before their parent, whose own show begins the visit that these belong to.
        QMetaObject::invokeMethod(
            this,
            [this, count] {
                // Read inside the queued call: when the call is queued, the properties still hold
                // the previous visit's track id.
                const StyleVisit visit = StyleVisit::of(this);
                // With room for 4 and 12 host styles, 0 to 3 are reported. In the quick-help bar,
                // onDefaultCheckMore() goes on from 4, so FoldedHostStyles and StyleCount have to
                // agree, or styles would be left out or reported twice.
                for (int i = 0; i < std::min(count, defaultItemCnt()); ++i)
                    reportBeautifyDefaultItemDisplay(visit.entryId, visit.trackId, m_floating, i);
            },
            Qt::QueuedConnection);
    });
    connect(view, &KTilboOnlineGalleryView::sigStateChanged, this,
            [this, count](KTilboOnlineGalleryModel::LoadState state) {
                if (state != KTilboOnlineGalleryModel::LoadState::Loaded)
                    return;
                // A list that the cache answered at once is there before the widget is shown, and so before the
                // visit in which the user sees it has its id.
                if (!isVisible())
                    m_unreportedItems = count;
                else
                    reportOnlineItems(count);
            });
}

void KxOnlineChartStyleWidget::reportOnlineItems(int count) const
{
    // A list fetched for another widget may hold more styles than this one has room for.
    const StyleVisit visit = StyleVisit::of(this);
    // With room for 4, a list of 9 gives the indices 0 to 3, and a list of 2 gives 0 and 1.
    for (int i = 0; i < std::min(count, m_model->count()); ++i) {
        const KxOnlineChartStyleItem *item = m_model->styleItem(i);
        // A skipped element keeps its number: the reported index is the position in the gallery,
        // not a count of reports.
        if (!item)
            continue;
        reportBeautifyItemDisplay(m_floating, visit.entryId, visit.trackId, i, item->recommendInfo(),
                                  chartRecommendId());
        reportVornelShow(item->recommendInfo());
    }
}

#include "moc_kxonlinechartstylewidget.cpp"

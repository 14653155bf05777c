/*
 * Connects gallery items with the host's idle events and with the tooltip calls of the view. An
 * idle event is spent on one item from the front of the queue, and tooltip calls go to the hovered
 * item. The model is registered for idle events from its constructor to its destructor, provided
 * that an application object exists.
 */
#include "widgets/gallery/ktilbogallerymodel.h"

#include "hullkit/kidlenotifier.h"
#include "hullkit/kxapplication.h"

KTilboGalleryModel::KTilboGalleryModel(QObject *owner)
    : KGalleryAbstractModel(owner)
{
    if (const KxApplication *app = KxApplication::instance())
        app->idleNotifier()->registerReceiver(this, KIdleNotifier::Normal);
}

KTilboGalleryModel::~KTilboGalleryModel()
{
    if (const KxApplication *app = KxApplication::instance())
        app->idleNotifier()->unregisterReceiver(this);
    // The owner may be half destroyed by now, and must not hear of the hover ending.
    disconnect(this, &KGalleryAbstractModel::indexHovered, nullptr, nullptr);
    // Qualified, because overrides in subclasses can no longer run at this point.
    KTilboGalleryModel::clear();
}

QColor KTilboGalleryModel::itemBackColor(const KGalleryModelAbstractItem *, KGalleryViewType) const
{
    return {0, 0, 0, 0};
}

void KTilboGalleryModel::showTooltip(const QRect &rect)
{
    if (KTilboGalleryItem *item = hoveredItem())
        item->showTooltip(rect);
}

void KTilboGalleryModel::hideTooltip()
{
    if (KTilboGalleryItem *item = hoveredItem())
        item->hideTooltip();
}

void KTilboGalleryModel::clear()
{
    // Emptied as well, so that later idle events do not serve items of the cleared content.
    m_idleQueue.clear();
    KGalleryAbstractModel::clear();
}

bool KTilboGalleryModel::event(QEvent *event)
{
    if (event->type() == KIdleEvent::Type && !m_idleQueue.isEmpty()) {
        // An item deleted while it waited has left a null pointer, which still uses up this turn.
        if (KTilboGalleryItem *item = m_idleQueue.takeFirst())
            item->onIdle();
        // With three items queued, the first two events are marked unfinished and the third is
        // left as it came, unless onIdle() queues more.
        if (!m_idleQueue.isEmpty())
            static_cast<KIdleEvent *>(event)->completed = false;
    }
    return KGalleryAbstractModel::event(event);
}

KTilboGalleryItem *KTilboGalleryModel::hoveredItem() const
{
    // An item of another class gives null, and both callers then do nothing.
    return qobject_cast<KTilboGalleryItem *>(element(getHoveredIndex()));
}

#include "moc_ktilbogallerymodel.cpp"

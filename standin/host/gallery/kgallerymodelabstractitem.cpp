#include "hullkit/kgallerymodelabstractitem.h"

#include "hullkit/kgalleryabstractmodel.h"

#include <QPainter>

#include <utility>

namespace {
constexpr QSize DefaultSize(72, 56);
constexpr int IconMargin = 3;
} // namespace

KGalleryModelAbstractItem::KGalleryModelAbstractItem(KGalleryAbstractModel *model)
    : QObject(model)
    , m_model(model)
{}

KGalleryModelAbstractItem::~KGalleryModelAbstractItem()
{
    if (m_index >= 0)
        m_model->takeElement(m_index);
}

QSize KGalleryModelAbstractItem::sizeHint() const
{
    return DefaultSize;
}

QSize KGalleryModelAbstractItem::sizeHintFor(KGalleryViewType) const
{
    return sizeHint();
}

void KGalleryModelAbstractItem::setHSpace(int space)
{
    if (std::exchange(m_hSpace, space) != space)
        emit changed();
}

void KGalleryModelAbstractItem::setVSpace(int space)
{
    if (std::exchange(m_vSpace, space) != space)
        emit changed();
}

void KGalleryModelAbstractItem::setIcon(const QIcon &icon)
{
    m_icon = icon;
    emit statusChanged();
}

void KGalleryModelAbstractItem::prepareDrawItem(QPainter &, const QRect &, KGalleryViewType) {}

void KGalleryModelAbstractItem::drawItem(QPainter &painter, const QRect &rect, KGalleryViewType)
{
    drawIcon(painter, rect.adjusted(IconMargin, IconMargin, -IconMargin, -IconMargin));
}

void KGalleryModelAbstractItem::drawIcon(QPainter &painter, const QRect &rect)
{
    m_icon.paint(&painter, rect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void KGalleryModelAbstractItem::setChecked(bool checked)
{
    if (std::exchange(m_checked, checked) != checked)
        emit statusChanged();
}

void KGalleryModelAbstractItem::setHovered(bool hovered)
{
    if (std::exchange(m_hovered, hovered) != hovered)
        emit statusChanged();
}

bool KGalleryModelAbstractItem::hitTestSubIcon(const QPoint &, const QPoint &)
{
    return false;
}

void KGalleryModelAbstractItem::setHoveredOnSubIcon(bool hovered)
{
    if (std::exchange(m_hoveredOnSubIcon, hovered) != hovered)
        emit statusChanged();
}

#include "hullkit/moc_kgallerymodelabstractitem.cpp"

/*
 * Keeps the ordered items of a gallery together with the current and the hovered one. An item
 * stores its own position, with -1 for one that is not in the list, so adding, taking and clearing
 * have to keep m_items, the stored positions and the two marked indexes in step. Signals tell when
 * the items have changed or need a repaint, and fetchItems() fills the model when it is dirty.
 */
#include "hullkit/kgalleryabstractmodel.h"

#include "hullkit/kgallerymodelabstractitem.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {
constexpr int CheckedAlpha = 80;
constexpr int HoveredAlpha = 36;
} // namespace

KGalleryAbstractModel::KGalleryAbstractModel(QObject *parent)
    : QObject(parent)
{}

KGalleryAbstractModel::~KGalleryAbstractModel()
{
    // The items go with the other children, when there is no list left for them to leave.
    for (KGalleryModelAbstractItem *item : std::as_const(m_items))
        item->m_index = -1;
}

int KGalleryAbstractModel::indexOf(const KGalleryModelAbstractItem *item) const
{
    return item && item->m_model == this ? item->m_index : -1;
}

void KGalleryAbstractModel::addElement(KGalleryModelAbstractItem *item)
{
    // An item has to belong to this model beforehand and can be listed once.
    if (!item || item->m_model != this || item->m_index >= 0)
        return;

    item->m_index = count();
    m_items.append(item);
    connect(item, &KGalleryModelAbstractItem::changed, this, &KGalleryAbstractModel::elementsChanged);
    // The index is read when the signal arrives, as it may have shifted since the item was added.
    connect(item, &KGalleryModelAbstractItem::statusChanged, this, [this, item] { emit repaintNeeded(item->m_index); });
    emit elementsChanged();
}

void KGalleryAbstractModel::removeElement(int index)
{
    if (index == m_hoveredIndex)
        setHoveredIndex(-1);
    delete element(index);
}

void KGalleryAbstractModel::takeElement(int index)
{
    m_items.removeAt(index);
    for (int i = index; i < count(); ++i)
        m_items[i]->m_index = i;

    // Marks behind the gap move up with their items. Taking 2 while 4 is current and 2 hovered
    // leaves 3 and -1, so the hover has to be compared before the loop.
    const bool wasHovered = index == m_hoveredIndex;
    for (int *mark : {&m_currentIndex, &m_hoveredIndex}) {
        if (*mark >= index)
            *mark = *mark == index ? -1 : *mark - 1;
    }
    emit elementsChanged();
    if (wasHovered)
        emit indexHovered(-1);
}

void KGalleryAbstractModel::clear()
{
    clearStatus();
    m_dirty = true;
    // The list is emptied before the first deletion, and the position reset, so a dying item does
    // not look listed.
    for (KGalleryModelAbstractItem *item : std::exchange(m_items, {})) {
        item->m_index = -1;
        delete item;
    }
    emit elementsChanged();
}

void KGalleryAbstractModel::fetchItems()
{
    // The flag is down while prepareItems() runs, which keeps a nested call from filling twice; a
    // false answer raises it again for the next try.
    if (std::exchange(m_dirty, false))
        m_dirty = !prepareItems();
}

void KGalleryAbstractModel::setCurrentIndex(int index)
{
    KGalleryModelAbstractItem *previous = element(m_currentIndex);
    KGalleryModelAbstractItem *next = element(index);
    if (next == previous)
        return;

    // Set before the items change state, so that whoever hears of that finds the new index.
    m_currentIndex = indexOf(next);
    if (previous)
        previous->setChecked(false);
    if (next)
        next->setChecked(true);
}

void KGalleryAbstractModel::setCurrentIndex(const QString &name)
{
    const auto found = std::ranges::find(std::as_const(m_items), name, &QObject::objectName);
    setCurrentIndex(found == m_items.cend() ? -1 : indexOf(*found));
}

void KGalleryAbstractModel::setHoveredIndex(int index)
{
    KGalleryModelAbstractItem *previous = element(m_hoveredIndex);
    KGalleryModelAbstractItem *next = element(index);
    if (next == previous)
        return;

    m_hoveredIndex = indexOf(next);
    if (previous) {
        previous->setHoveredOnSubIcon(false);
        previous->setHovered(false);
    }
    if (next)
        next->setHovered(true);
    emit indexHovered(m_hoveredIndex);
}

void KGalleryAbstractModel::clearSelectStatus()
{
    setCurrentIndex(-1);
}

void KGalleryAbstractModel::clearStatus()
{
    clearSelectStatus();
    setHoveredIndex(-1);
}

bool KGalleryAbstractModel::clickIndex(int index)
{
    KGalleryModelAbstractItem *item = element(index);
    if (!item || !item->isEnabled() || !item->isTriggerable())
        return false;

    // A clickable item acts like a button: it does not become current, and the answer is false
    // although the click was delivered.
    if (item->isClickable()) {
        // Whoever acts on the click may close the gallery.
        const QPointer guard(item);
        item->click();
        if (guard)
            emit indexClicked(index);
        return false;
    }
    if (!item->isSelectable())
        return false;

    setCurrentIndex(index);
    if (item->hoveredOnSubIcon())
        emit subIndexClicked(index);
    else
        emit indexClicked(index);
    return true;
}

void KGalleryAbstractModel::updateGalleryView()
{
    emit repaintNeeded(-1);
}

QColor KGalleryAbstractModel::itemBackColor(const KGalleryModelAbstractItem *item, KGalleryViewType) const
{
    QColor color = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // Checked outranks hovered, so hovering over the current item does not lighten it; 0 makes the
    // colour fully transparent.
    color.setAlpha(item->isChecked() ? CheckedAlpha : item->isHovered() ? HoveredAlpha : 0);
    return color;
}

#include "hullkit/moc_kgalleryabstractmodel.cpp"

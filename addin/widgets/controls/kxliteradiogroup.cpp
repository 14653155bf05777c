/*
 * Keeps the selection as an index into its list of items, with -1 for none. A click reaches
 * onButtonClicked(), which settles the checked state that the click has toggled, and
 * setCurrentIndex() moves the selection and reports it.
 */
#include "widgets/controls/kxliteradiogroup.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"

#include <QBoxLayout>

KxLiteRadioGroup::KxLiteRadioGroup(QWidget *parent)
    : KLiteWidget(parent)
{}

KxLiteRadioItem *KxLiteRadioGroup::addItem(const QString &text, const QVariant &data, const QString &probeName)
{
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    // The spacing is read from the theme with the first item only, so the group's theme class has
    // to be set before that.
    if (!m_layout) {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins({});
        m_layout->setSpacing(dp(KDrawHelper::getHintFromTheme(themeClass, "spacing")));
    }

    auto *item = new KxLiteRadioItem(data, this);
    item->applyThemeClass(themeClass + "-Item");
    item->setText(text);
    // Listening to clicked and not toggled keeps the setChecked() calls below from coming back
    // here.
    connect(item, &QAbstractButton::clicked, this, &KxLiteRadioGroup::onButtonClicked);
    // The group's object name goes in as it is now: group "tabs" with probe "home" gives
    // "vn_tabs_home".
    if (!probeName.isEmpty())
        item->setProperty("vantorName", QString("vn_%1_%2").arg(objectName(), probeName));

    m_items.append(item);
    m_layout->addWidget(item);
    return item;
}

KxLiteRadioItem *KxLiteRadioGroup::currentItem() const
{
    return m_items.value(m_currentIndex);
}

void KxLiteRadioGroup::setCurrentIndex(int index)
{
    // An index outside the list yields null, which clears the selection. An item that is not
    // checkable is refused without a signal.
    KxLiteRadioItem *item = m_items.value(index);
    if (item && !item->isCheckable())
        return;

    if (index != m_currentIndex) {
        // The previous item has to be found before the index changes, since currentItem() depends
        // on it.
        if (KxLiteRadioItem *previous = currentItem())
            previous->setChecked(false);
        m_currentIndex = index;
        if (item) {
            item->setChecked(true);
            setProperty("text", item->text());
        }
    }
    emit currentIndexChanged(m_currentIndex);
}

void KxLiteRadioGroup::onButtonClicked()
{
    auto *item = qobject_cast<KxLiteRadioItem *>(sender());
    if (!m_layout || !isEnabled() || !item)
        return;

    // The click has toggled the item. One with a menu is selected by whoever owns the menu.
    if (item == currentItem())
        item->setChecked(true);
    else if (item->menu())
        item->setChecked(false);
    else
        setCurrentIndex(m_items.indexOf(item));
}

#include "moc_kxliteradiogroup.cpp"

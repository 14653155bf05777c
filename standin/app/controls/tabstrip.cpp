/*
 * Lines up checkable buttons whose ids in the button group are their places in the row. Clicks
 * reach activated() through the group, setCurrentIndex() emits it itself, and check() leaves it
 * out.
 */
#include "standin/app/controls/tabstrip.h"

#include "dizaver/klitebutton.h"
#include "standin/app/controls/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>

namespace standin {

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QButtonGroup(this))
{
    // The stretch stays last and pushes the tabs together at the start.
    createRow(this, {}, 4)->addStretch();
    connect(m_tabs, &QButtonGroup::idClicked, this, &TabStrip::activated);
}

KLiteButton *TabStrip::addTab(const QString &objectName, const QString &text)
{
    // Taken before the button joins the group: the third tab gets id 2 and goes in ahead of the
    // stretch.
    const int index = count();
    auto *tab = new KLiteButton(this);
    tab->setObjectName(objectName);
    tab->applyThemeClass("Window-Chip");
    tab->setText(text);
    tab->setToolTip(text);
    tab->setTextAutoElide(true);
    tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tab->setCheckable(true);
    tab->setChecked(index == 0);
    m_tabs->addButton(tab, index);
    static_cast<QBoxLayout *>(layout())->insertWidget(index, tab);
    return tab;
}

int TabStrip::count() const
{
    return m_tabs->buttons().size();
}

int TabStrip::currentIndex() const
{
    return m_tabs->checkedId();
}

void TabStrip::check(int index)
{
    // setChecked() does not raise idClicked, so nothing is activated. An unknown index has no
    // button and changes nothing.
    if (QAbstractButton *tab = m_tabs->button(index))
        tab->setChecked(true);
}

void TabStrip::setCurrentIndex(int index)
{
    if (!m_tabs->button(index))
        return;
    check(index);
    emit activated(index);
}

} // namespace standin

#include "moc_tabstrip.cpp"

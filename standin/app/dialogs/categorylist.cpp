/*
 * Builds a sidebar of entries in sections and runs the action of the one chosen. User entries
 * stand at the top all the time, while Types and Scenes share a stack of lists that the section
 * tabs switch. Clicks, names and section tabs meet in choose(Entry *), which marks the entry,
 * remembers it for its section, brings up its list and then reports it. Section numbers serve as
 * index for tabs, lists and arrays alike.
 */
#include "standin/app/dialogs/categorylist.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "dizaver/kseparatorline.h"
#include "standin/app/controls/controls.h"
#include "standin/app/controls/tabstrip.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>

namespace standin {

// An entry carries its section and action, and paints its badge over the finished button.
class CategoryList::Entry : public KLiteButton
{
public:
    Entry(Section section, std::function<void()> action)
        : section(section)
        , action(std::move(action))
    {
        setCheckable(true);
        setAlignment(Qt::AlignLeft);
        setSpacing(dp(8));
        setTextAutoElide(true);
        // Long titles are cut short instead of widening the sidebar.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    const Section section;
    const std::function<void()> action;
    QIcon badge;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        KLiteButton::paintEvent(event);
        QPainter painter(this);
        // At a scale of 1 and a width of 200, the badge spans 160 to 192, which leaves 8 at the
        // end.
        const QRect place(width() - dp(40), (height() - dp(16)) / 2, dp(32), dp(16));
        badge.paint(&painter, KRTLHelper::toVisualRect(place, rect()));
    }
};

CategoryList::CategoryList(QWidget *parent)
    : KLiteWidget(parent)
    , m_entries(new QButtonGroup(this))
    , m_sectionTabs(new TabStrip)
    , m_lists(new QStackedWidget)
{
    applyThemeClass("Window-Sidebar");
    // The order matters: the lists are stacked in it, and choose() picks one by the section's
    // number.
    for (const Section section : {Section::Types, Section::Scenes}) {
        auto *list = new QWidget;
        m_layouts[int(section)] = createColumn(list, {10, 0, 10, 8}, 1);
        m_layouts[int(section)]->setAlignment(Qt::AlignTop);
        m_lists->addWidget(createScrollArea(list));
    }

    m_layouts[int(Section::User)] = createColumn(nullptr);
    QBoxLayout *top = createColumn(nullptr, {10, 10, 10, 8}, 8);
    top->addLayout(m_layouts[int(Section::User)]);
    top->addWidget(new KSeparatorLine);
    top->addWidget(m_sectionTabs);
    QBoxLayout *layout = createColumn(this);
    layout->addLayout(top);
    layout->addWidget(m_lists, 1);

    m_sectionTabs->hide();
    connect(m_sectionTabs, &TabStrip::activated, this, &CategoryList::onSectionActivated);
}

KLiteButton *CategoryList::addEntry(Section section, const QString &objectName, const QIcon &icon, const QString &title,
                                    std::function<void()> action)
{
    auto *entry = new Entry(section, std::move(action));
    entry->setObjectName(objectName);
    entry->setIcon(icon);
    entry->setText(title);
    // One group serves all sections, so checking an entry unchecks the last one, wherever it is.
    m_entries->addButton(entry);
    m_layouts[int(section)]->addWidget(entry);
    // The first entry stands in until another is chosen.
    if (!m_lastChosen[int(section)])
        m_lastChosen[int(section)] = entry;
    connect(entry, &Entry::clicked, this, [this, entry] { choose(entry); });
    return entry;
}

void CategoryList::showSectionTabs(const QString &typesTitle, const QString &scenesTitle)
{
    // A second call changes nothing, titles included.
    if (m_sectionTabs->count() > 0)
        return;
    auto *row = static_cast<QBoxLayout *>(m_sectionTabs->layout());
    row->setStretchFactor(m_sectionTabs->addTab("navTab#type", typesTitle), 1);
    row->setStretchFactor(m_sectionTabs->addTab("navTab#scene", scenesTitle), 1);
    m_sectionTabs->show();
}

void CategoryList::setBadge(const QString &objectName, const QIcon &badge)
{
    if (Entry *entry = findEntry(objectName)) {
        entry->badge = badge;
        entry->update();
    }
}

void CategoryList::choose(const QString &objectName)
{
    if (Entry *entry = findEntry(objectName))
        choose(entry);
}

// The cast holds because addEntry() fills the group with entries. Case is ignored, and the first
// match wins; without one the callers do nothing.
CategoryList::Entry *CategoryList::findEntry(const QString &objectName) const
{
    for (QAbstractButton *button : m_entries->buttons()) {
        if (button->objectName().compare(objectName, Qt::CaseInsensitive) == 0)
            return static_cast<Entry *>(button);
    }
    return nullptr;
}

void CategoryList::choose(Entry *entry)
{
    entry->setChecked(true);
    m_lastChosen[int(entry->section)] = entry;
    if (entry->section != Section::User) {
        // check() marks the tab without activated(), which would lead back to
        // onSectionActivated().
        m_sectionTabs->check(int(entry->section));
        m_lists->setCurrentIndex(int(entry->section));
    }
    emit chosen(entry->text());
    entry->action();
}

void CategoryList::onSectionActivated(int index)
{
    // Goes back to the section's last entry. An empty section has none, and one that is already
    // checked does not run its action again.
    if (Entry *entry = m_lastChosen[index]; entry && !entry->isChecked())
        choose(entry);
}

} // namespace standin

#include "moc_categorylist.cpp"

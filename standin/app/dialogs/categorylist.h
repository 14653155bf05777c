#pragma once

#include "dizaver/klitewidget.h"

#include <functional>

class KLiteButton;
class QBoxLayout;
class QButtonGroup;
class QStackedWidget;

namespace standin {

class TabStrip;

/// The Insert Chart dialog's first level of navigation: the user's own entry above a list of chart types or of scenes.
/// One entry is current; chosen() tells its title before its action runs.
class CategoryList : public KLiteWidget
{
    Q_OBJECT

public:
    enum class Section { Types = 0, Scenes = 1, User };

    explicit CategoryList(QWidget *parent = nullptr);

    KLiteButton *addEntry(Section section, const QString &objectName, const QIcon &icon, const QString &title,
                          std::function<void()> action);
    /// Offers the switch between the two lists.
    void showSectionTabs(const QString &typesTitle, const QString &scenesTitle);
    /// These two ignore an unknown name, and letter case.
    void setBadge(const QString &objectName, const QIcon &badge);
    void choose(const QString &objectName);

signals:
    void chosen(const QString &title);

private:
    class Entry;

    Entry *findEntry(const QString &objectName) const;
    void choose(Entry *entry);
    void onSectionActivated(int index);

    QButtonGroup *m_entries;
    TabStrip *m_sectionTabs;
    QStackedWidget *m_lists;
    /// By section.
    QBoxLayout *m_layouts[3] = {};
    Entry *m_lastChosen[3] = {};
};

} // namespace standin

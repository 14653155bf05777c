#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

class KGalleryView;
class QScrollBar;
class QWidget;

/// The first visible descendant of that object name, or class name; null when there is none.
QWidget *findVisible(const QWidget *parent, const QString &name);
/// Waits for it, and throws when it does not come.
QWidget *waitForVisible(const QWidget *parent, const QString &name);

/// One of the add-in's galleries in the Insert Chart dialog, as a user sees and works it.
/// Templates are known by their ids; a built-in preset is "0".
class ChartGallery
{
public:
    enum class Spot { Picture, PreviewIcon, Star, RuleWarning };

    explicit ChartGallery(QWidget *dialog, const char *className = "KxChartTypeGalleryView");

    QWidget *page() const { return m_page; }
    KGalleryView *grid() const;
    QScrollBar *scrollBar() const;

    QStringList ids() const;
    /// The ids without those of presets.
    QStringList templateIds() const;
    /// "loading", the text of the empty or failure page, or nothing while the grid has the page to itself.
    QString notice() const;
    /// Waits until exactly that many templates are listed.
    [[nodiscard]] bool waitForTemplates(int count) const;
    [[nodiscard]] bool waitForNotice(const QString &text) const;

    /// These scroll the item into view first.
    void hover(const QString &id, Spot spot = Spot::Picture) const;
    /// Hovers until the tooltip is due.
    void rest(const QString &id, Spot spot) const;
    void click(const QString &id, Spot spot = Spot::Picture) const;
    QImage picture(const QString &id) const;

    /// Turns the mouse wheel until the end of the list is in view.
    void scrollToEnd() const;

private:
    QRect reveal(const QString &id) const;
    QPoint position(const QString &id, Spot spot) const;

    QWidget *m_page;
};

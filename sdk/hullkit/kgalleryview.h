#pragma once

#include "hullkit/kgalleryviewitem.h"
#include "hullkit/kgalleryviewtype.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

class KGalleryAbstractModel;

/// Shows the items of a model, which it does not own, in rows, and hands hover, tooltips and clicks to it.
/// The arrow keys move the hover; Return and Space click. A burst of changes is laid out once, after which
/// viewPortChanged() fires. The cost of a frame does not depend on the number of items.
class KGalleryView : public QWidget
{
    Q_OBJECT

public:
    using ViewType = KGalleryViewType;

    explicit KGalleryView(KGalleryAbstractModel *model, ViewType type = ViewType::Inline, QWidget *parent = nullptr);

    /// Null once the model is gone.
    KGalleryAbstractModel *model() const;
    int itemCount() const;
    /// Null when there is no such index.
    KGalleryViewItem *element(int index) const;
    /// The index of the cell at a point of the widget, or -1.
    int indexAt(const QPoint &pos) const;
    /// From content coordinates to the widget's.
    QRect mapToViewRect(const QRect &rect) const;

    /// Cells in a row; with -1, the default, as many as fit.
    void setColumnNum(int columns);
    /// Only this many cells are shown; with -1, the default, all.
    void setMaxViewNum(int count);
    int maxViewNum() const { return m_maxViewNum; }
    /// Added to the edges of the widget as by QRect::adjusted(), so a negative right margin narrows the rows.
    void setUnExtendItemMargins(const QMargins &margins);
    QMargins unExtendItemMargins() const { return m_margins; }

    /// Lays out and repaints without waiting for the event loop.
    virtual void renderWidgets();
    /// Scrolls the view's own content, when that is higher than the widget.
    void scrollByRows(int rows);

    /// Wide enough for the column number (for two cells without one) and as high as the rows.
    QSize sizeHint() const override;

signals:
    void viewPortChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class KGalleryViewItem;

    struct Row
    {
        int first;
        int end;
        int top;
        int bottom;
    };

    void invalidateLayout();
    void ensureLayout() const;
    int shownCount() const;
    int contentHeight() const;
    std::vector<Row>::const_iterator firstRowFrom(int contentY) const;
    QRect cellRect(int index) const;
    void setScrollOffset(int offset);

    void repaintCell(int index);
    void paintCell(QPainter &painter, int index);
    void trackPointer(const QPoint &pos);
    void endHover();
    void followContentUnderPointer();
    void hoverByKey(int index);
    int neighbour(int index, int key) const;
    void showToolTip(const QPoint &globalPos);

    QPointer<KGalleryAbstractModel> m_model;
    ViewType m_type;
    int m_columnNum = -1;
    int m_maxViewNum = -1;
    QMargins m_margins;
    int m_scrollOffset = 0;

    mutable std::deque<KGalleryViewItem> m_cells;
    mutable std::vector<Row> m_rows;
    mutable bool m_layoutValid = false;
    mutable int m_layoutWidth = -1;
    bool m_renderPending = false;

    /// Where on the screen the mouse is, while it is what hovers.
    std::optional<QPoint> m_pointer;
    std::optional<int> m_pressedIndex;
    bool m_onSubIcon = false;
    int m_preparingIndex = -1;
};

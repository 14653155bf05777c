#pragma once

#include "standin/app/controls/chartpicture.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QTransform>

namespace standin {

class Document;
struct Shape;

/// Shows the document's current page and selects its shapes by click; Ctrl adds to the selection and Delete removes it.
/// Subclasses draw what lies under the shapes.
class DocumentView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// The view for the document's app.
    static DocumentView *create(Document *document, QWidget *parent = nullptr);

    /// Where a rectangle of the page is in the viewport.
    QRect mapFromPage(const QRect &rect) const;
    /// The part of the viewport in which shapes are seen.
    QRect shapeArea() const { return viewport()->rect() - headerMargins(); }

signals:
    /// The page was scrolled, resized or changed.
    void layoutChanged();

protected:
    /// Not the shape of a frame.
    using Shape = standin::Shape;

    DocumentView(Document *document, QWidget *parent);

    Document *document() const { return m_document; }
    QPoint mapToPage(const QPoint &point) const;
    /// The bottom right corner of the page's shapes.
    QSize shapesExtent() const;
    /// Scrolls until that part of the page is in view.
    void reveal(const QRect &rect);

    virtual QSize pageSize() const = 0;
    /// The room that is kept around the page, and scrolls with it.
    virtual int pagePadding() const { return 0; }
    /// The room that stays in place at the viewport's edges.
    virtual QMargins headerMargins() const { return {}; }
    virtual qreal zoom() const { return 1; }
    virtual void paintPage(QPainter &painter) = 0;
    virtual void paintHeaders(QPainter &) {}
    virtual void paintTextBox(QPainter &painter, const QRect &rect, const QString &text) = 0;
    /// The left button went down beside every shape.
    virtual void pressPage(const QPoint &position);

    const Shape *shapeAt(const QPoint &position) const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QTransform pageTransform() const;
    void refresh();
    void onSelectionChanged();
    void paintShape(QPainter &painter, const QRect &rect, const Shape &shape);

    Document *const m_document;
    QSize m_pageSize;
    int m_shownPage;
    /// By shape id.
    QCache<int, ChartPicture> m_pictures;
};

} // namespace standin

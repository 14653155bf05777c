#pragma once

#include "standin/app/canvas/documentview.h"

#include <optional>

class QLineEdit;

namespace standin {

/// A sheet. Its cells are selected by dragging or with the arrow keys, and edited by typing or a double click.
class SheetView : public DocumentView
{
    Q_OBJECT

public:
    SheetView(Document *document, QWidget *parent);
    ~SheetView() override;

protected:
    QSize pageSize() const override;
    QMargins headerMargins() const override;
    void paintPage(QPainter &painter) override;
    void paintHeaders(QPainter &painter) override;
    void paintTextBox(QPainter &painter, const QRect &rect, const QString &text) override;
    void pressPage(const QPoint &position) override;

    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Cells are points, and ranges rectangles, with the column as x.
    QPoint cellAt(const QPoint &position) const;
    QRect visibleCells() const;
    QRect selectedCells() const;
    QRect mapFromCells(const QRect &range) const;
    void selectCell(const QPoint &cell);
    void clearSelectedCells();
    void beginEdit(const QString &text);
    void finishEdit();
    void closeEditor();

    QPoint m_anchor;
    QLineEdit *m_editor;
    /// Set while the editor is open.
    std::optional<QPoint> m_editedCell;
};

} // namespace standin

#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace standin {

class Document;
struct Shape;

/// Edits a chart's title and numbers, as one undo step. It deletes itself when it closes.
class ChartDataDialog : public QDialog
{
    Q_OBJECT

public:
    /// The shape is a chart.
    ChartDataDialog(Document *document, const Shape &shape, QWidget *parent);

    void accept() override;

private:
    Document *const m_document;
    const int m_shapeId;
    QLineEdit *m_title;
    QTableWidget *m_table;
};

} // namespace standin

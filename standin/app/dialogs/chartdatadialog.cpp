/*
 * Shows a chart's title and numbers for editing, one table column per series and one row per data
 * row, and writes them back when the dialog is accepted. The constructor copies the shape's values
 * into widgets and keeps only the shape's id, so accept() reaches the shape again through the
 * document. Cells and values are matched by row and column index alone.
 */
#include "standin/app/dialogs/chartdatadialog.h"

#include "dizaver/klitestyle.h"
#include "standin/app/controls/controls.h"
#include "standin/host/document/document.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>

#include <cmath>

namespace standin {

ChartDataDialog::ChartDataDialog(Document *document, const Shape &shape, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_shapeId(shape.id)
    , m_title(new QLineEdit(shape.chart->title))
    , m_table(new QTableWidget(shape.chart->data.rowCount(), shape.chart->data.series.size()))
{
    setObjectName("ChartDataDialog");
    setWindowTitle(tr("Edit Data"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(KLiteStyle::dpiScaledSize(480, 340));
    m_title->setPlaceholderText(tr("Chart title"));

    const charts::ChartData &numbers = shape.chart->data;
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setVerticalHeaderItem(row, new QTableWidgetItem(numbers.label(row)));
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const charts::Series &series = numbers.series[column];
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(series.name));
        for (int row = 0; row < series.values.size(); ++row) {
            const double value = series.values[row];
            const QString text = std::isnan(value) ? "" : QString::number(value, 'g', QLocale::FloatingPointShortest);
            m_table->setItem(row, column, new QTableWidgetItem(text));
        }
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QBoxLayout *layout = createColumn(this, {16, 16, 16, 16}, 12);
    layout->addWidget(m_title);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
}

void ChartDataDialog::accept()
{
    const auto write = [this](Shape &shape) {
        shape.chart->title = m_title->text();
        QList<charts::Series> &series = shape.chart->data.series;
        for (int column = 0; column < series.size(); ++column) {
            QList<double> &values = series[column].values;
            for (int row = 0; row < m_table->rowCount(); ++row) {
                const QTableWidgetItem *item = m_table->item(row, column);
                // A series shorter than the table has no items past its end until the user types
                // there, so it isn't padded.
                if (!item)
                    continue;
                bool isNumber = false;
                const double value = item->text().toDouble(&isNumber);
                // Counting from 0, typing into row 4 of a series with 3 values grows it to 5, with
                // a gap at row 3.
                while (values.size() <= row)
                    values.append(NAN);
                values[row] = isNumber && std::isfinite(value) ? value : NAN;
            }
        }
    };
    m_document->transact(windowTitle(), [&] { return m_document->editShape(m_shapeId, write); });
    QDialog::accept();
}

} // namespace standin

#include "moc_chartdatadialog.cpp"

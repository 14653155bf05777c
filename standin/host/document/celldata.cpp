#include "standin/host/document/celldata.h"

#include <cmath>

namespace standin {
namespace {

double numberIn(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : qQNaN();
}

bool isText(const QString &cell)
{
    return !cell.isEmpty() && std::isnan(numberIn(cell));
}

bool isNumber(const QString &cell)
{
    return !std::isnan(numberIn(cell));
}

QRect filledArea(const Page &sheet)
{
    int columns = 0;
    for (const QStringList &row : sheet.cells)
        columns = std::max(columns, row.size());
    return {0, 0, columns, sheet.cells.size()};
}

template<typename Predicate>
bool anyCell(const Page &sheet, const QRect &range, Predicate matches)
{
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int column = range.left(); column <= range.right(); ++column) {
            if (matches(sheet.cell(row, column)))
                return true;
        }
    }
    return false;
}

bool isFilled(const QString &cell)
{
    return !cell.isEmpty();
}

} // namespace

QRect dataRange(const Page &sheet, const QRect &range)
{
    if (range.size() != QSize(1, 1) || !anyCell(sheet, range, isFilled))
        return range;

    QRect block = range;
    for (QRect previous; block != previous;) {
        previous = block;
        while (anyCell(sheet, {block.left(), block.top() - 1, block.width(), 1}, isFilled))
            block.adjust(0, -1, 0, 0);
        while (anyCell(sheet, {block.left(), block.bottom() + 1, block.width(), 1}, isFilled))
            block.adjust(0, 0, 0, 1);
        while (anyCell(sheet, {block.left() - 1, block.top(), 1, block.height()}, isFilled))
            block.adjust(-1, 0, 0, 0);
        while (anyCell(sheet, {block.right() + 1, block.top(), 1, block.height()}, isFilled))
            block.adjust(0, 0, 1, 0);
    }
    return block;
}

bool isEmptyRange(const Page &sheet, const QRect &range)
{
    return !anyCell(sheet, range & filledArea(sheet), isFilled);
}

std::optional<charts::ChartData> chartDataFromCells(const Page &sheet, const QRect &range)
{
    const QRect block = dataRange(sheet, range) & filledArea(sheet);
    QRect values = block;
    while (values.isValid() && !anyCell(sheet, {values.left(), values.top(), 1, values.height()}, isNumber))
        values.adjust(1, 0, 0, 0);
    if (!values.isValid())
        return std::nullopt;
    const bool hasHeading = values.height() > 1 && anyCell(sheet, {values.topLeft(), QSize(values.width(), 1)}, isText);
    if (hasHeading)
        values.adjust(0, 1, 0, 0);

    charts::ChartData data;
    for (int row = values.top(); row <= values.bottom() && values.left() > block.left(); ++row) {
        QStringList levels;
        for (int column = values.left() - 1; column >= block.left(); --column)
            levels.append(sheet.cell(row, column));
        data.categories.append(levels);
    }
    for (int column = values.left(); column <= values.right(); ++column) {
        charts::Series series;
        series.name = hasHeading ? sheet.cell(block.top(), column) : QString("Series %1").arg(data.series.size() + 1);
        for (int row = values.top(); row <= values.bottom(); ++row)
            series.values.append(numberIn(sheet.cell(row, column)));
        data.series.append(series);
    }
    return data;
}

Cells cellsFromChartData(const charts::ChartData &data)
{
    Cells block(data.rowCount() + 1, QStringList(QString()));
    for (int row = 0; row < data.rowCount(); ++row)
        block[row + 1][0] = data.label(row);
    for (const charts::Series &series : data.series) {
        block[0].append(series.name);
        for (int row = 0; row < data.rowCount(); ++row)
            block[row + 1].append(numberText(series.values.value(row, qQNaN())));
    }
    return block;
}

QString numberText(double value)
{
    return std::isnan(value) ? QString() : QString::number(value, 'g', 15);
}

} // namespace standin

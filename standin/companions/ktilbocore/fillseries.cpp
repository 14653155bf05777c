#include "standin/companions/ktilbocore/fillseries.h"

#include "standin/host/document/celldata.h"
#include "standin/host/document/document.h"

namespace standin {

int FillSeries::state()
{
    const Document *document = Document::active();
    if (!document)
        return 0;
    const QRect cells = document->selection().cells;
    return (cells.width() > 1 || cells.height() > 1) && isEmptyRange(document->currentPage(), cells);
}

int FillSeries::onChartTypeChanged(QObject *dialog)
{
    if (!dialog || FAILED(apply(dialog, dialog->property("chartstyle").toInt())))
        return 0;
    // Accepting the dialog would insert a second chart.
    QMetaObject::invokeMethod(dialog, "reject");
    return 1;
}

HRESULT FillSeries::apply(QObject *dialog, int style)
{
    const int type = dialog ? dialog->property("charttype").toInt() : 0;
    if (!state() || !charts::findChartType(type))
        return E_FAIL;

    Document *document = Document::active();
    const charts::Chart chart = document->newChart(type, style == 0 ? charts::DefaultStyle : style);
    const Cells block = cellsFromChartData(chart.data);
    const QRect target(document->selection().cells.topLeft(), QSize(block.first().size(), block.size()));
    const auto insert = [&] {
        // The series may need more room than was selected, and never take it from the user's cells.
        const bool hasRoom = isEmptyRange(document->currentPage(), target);
        return (!hasRoom || document->setCells(target.topLeft(), block)) && document->insertChart(chart) != 0;
    };
    return document->transact(Document::tr("Insert Chart"), insert) ? S_OK : E_FAIL;
}

} // namespace standin

#pragma once

#include "dizaver/klitewidget.h"
#include "standin/charts/chart.h"

class KLiteLabel;

namespace standin {

/// Shows the suite's own chart of a type, with a button ("insertLocalChart") that asks for it to be inserted.
class LocalChartPage : public KLiteWidget
{
    Q_OBJECT

public:
    explicit LocalChartPage(QWidget *parent = nullptr);

    void setChart(const charts::Chart &chart);

signals:
    void insertRequested();

private:
    class Picture;

    Picture *m_picture;
    KLiteLabel *m_name;
};

} // namespace standin

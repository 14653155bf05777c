/*
 * Lays out a card with a picture of one built-in chart, its type's name and an insert button. The
 * owner supplies the chart through setChart(); the button only emits insertRequested(), and
 * inserting is up to whoever connects to it.
 */
#include "standin/app/dialogs/localchartpage.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "standin/app/controls/chartpicture.h"
#include "standin/app/controls/controls.h"

#include <QBoxLayout>
#include <QPainter>

namespace standin {

class LocalChartPage::Picture : public QWidget
{
public:
    // Whoever changes this has to call update() as well, since assigning a plain member doesn't
    // repaint the widget.
    charts::Chart chart;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_cache.paint(painter, rect(), chart);
    }

private:
    ChartPicture m_cache;
};

LocalChartPage::LocalChartPage(QWidget *parent)
    : KLiteWidget(parent)
    , m_picture(new Picture)
    , m_name(createLabel({}, "Window-Heading"))
{
    applyThemeClass("Window-Card");
    m_picture->setFixedSize(KLiteStyle::dpiScaledSize(320, 180));

    auto *insert = new KLiteButton(this, KLiteButton::SizeType::Large);
    insert->setObjectName("insertLocalChart");
    insert->setText(tr("Insert"));
    insert->applyThemeClass("KLiteButton-Major");
    insert->setMinimumWidth(dp(96));
    connect(insert, &KLiteButton::clicked, this, &LocalChartPage::insertRequested);

    QBoxLayout *texts = createColumn(nullptr, {}, 8);
    texts->addStretch();
    texts->addWidget(m_name);
    texts->addWidget(createLabel(tr("The built-in chart, in the document's theme."), "KLiteLabel-Secondary"));
    texts->addSpacing(dp(8));
    texts->addWidget(insert, 0, Qt::AlignLeft);
    texts->addStretch();

    QBoxLayout *layout = createRow(this, {14, 14, 14, 14}, 24);
    layout->addWidget(m_picture);
    layout->addLayout(texts, 1);
}

void LocalChartPage::setChart(const charts::Chart &chart)
{
    // The type has to be a known code, for which findChartType() returns an entry and not null.
    m_name->setText(charts::findChartType(chart.type)->name);
    m_picture->chart = chart;
    m_picture->update();
}

} // namespace standin

#include "moc_localchartpage.cpp"

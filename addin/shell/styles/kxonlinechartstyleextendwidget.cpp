/*
 * Lays out the online part of the drop-down: a title row with a link over a grid in a scroll area,
 * which may show fewer rows than the grid has. The rows on show set the height of the area and
 * decide the right margin, while rows times columns sets how many styles the gallery takes. The
 * base widget builds the header and the gallery and does the reporting.
 */
#include "shell/styles/kxonlinechartstyleextendwidget.h"

#include "dizaver/klitescrollbar.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/kcommonevent.h"
#include "hullkit/vorustyle.h"
#include "services/document/chartpanes.h"
#include "services/host/theme.h"
#include "shell/gallery/gallerycontrols.h"
#include "widgets/gallery/ktilbogalleryview.h"
#include "widgets/gallery/ktilboonlinegalleryview.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Unscaled sizes; dp() is applied where they are used. The header is 14 narrower than three
// columns: 3 * 144 - 418.
constexpr int RowHeight = 86;
constexpr int ColumnWidth = 144;
constexpr int HeaderWidth = 418;
/// With fewer rows on show, the scroll bar takes the place of the right margin.
constexpr float RowsWithoutScrollBar = 3;

QScrollArea *createSlimScrollArea(QWidget *parent)
{
    QScrollArea *area = createGalleryScrollArea(parent);
    // The cast is unchecked and relies on createGalleryScrollArea() installing a KLiteScrollBar.
    auto *bar = static_cast<KLiteScrollBar *>(area->verticalScrollBar());
    bar->setThickness(dp(4));
    bar->setSliderContentsMargins(KLiteStyle::dpiScaledMargins(0, 4, 0, 4));
    return area;
}

} // namespace

KxOnlineChartStyleExtendWidget::KxOnlineChartStyleExtendWidget(float rowsShown, int rows, int columns,
                                                               KxOnlineChartStyleModel *model, QWidget *parent,
                                                               KGalleryAbstractModel *hostModel)
    : KxOnlineChartStyleWidget(false, model, parent, hostModel)
{
    QWidget *header = createHeader(
        {.title = tr("Other Style"), .linkText = tr("More"), .linkProbeName = "qs_style_extend_more", .rightMargin = 0},
        [this] { onCheckMore(); });
    header->setFixedWidth(dp(HeaderWidth));

    KTilboOnlineGalleryView *view = createGallery("plotbay_style", rows * columns);
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    view->setColumnNum(columns);
    view->galleryView()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QScrollArea *area = createSlimScrollArea(this);
    // setWidget() makes the area the parent of the view, which createGallery() had created as a
    // child of this widget.
    area->setWidget(view);
    // For 1.6 rows this is 137.6 before scaling, so the second row is cut off after 60 percent of
    // its height. Three rows give 258.
    area->setFixedHeight(dp(rowsShown * RowHeight));
    // The area never scrolls sideways. The last column's spacing leaves room for the scroll bar.
    area->setMinimumWidth(dp(columns * ColumnWidth));

    const QMargins popup = VORUStyle::marginsMetric(style(), VORUStyle::PopupContentMargins);
    const int right = rowsShown >= RowsWithoutScrollBar ? popup.right() : 0;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(KRTLHelper::toVisualMargins(QMargins(popup.left(), 0, right, 0)));
    layout->setSpacing(0);
    layout->addSpacing(dp(26));
    layout->addWidget(header);
    layout->addSpacing(dp(8));
    layout->addWidget(area);
}

void KxOnlineChartStyleExtendWidget::onCheckMore()
{
    KCommonEvent close(KCommonEvent::ClosePopup);
    sendPropagatedEvent(parent(), &close, false);
    // Uses no member, since closing the popup may already have taken this widget down with it.
    openChartProcessPane("restab", "restab_chart");
}

void KxOnlineChartStyleExtendWidget::paintEvent(QPaintEvent *)
{
    // The line runs along the top edge, below the host's own styles, and is inset by 10 at both
    // ends: a widget 432 wide gets a line of about 412.
    const QRect line = rect().adjusted(dp(10), 0, -dp(10), 0);
    QPainter painter(this);
    painter.setPen(
        QPen(commonThemePaletteColor("qn-color-line-regular"), dp(1), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawLine(line.topLeft(), line.topRight());
}

#include "moc_kxonlinechartstyleextendwidget.cpp"

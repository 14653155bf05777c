/*
 * Shows the document's visible pages as tabs and keeps the two in step. A change of tab sets the
 * document's current page, and the opened and selectionChanged signals lead back to refresh(),
 * which reads pages and selection anew. Tab numbers and page numbers differ once a page is hidden,
 * so m_pages translates between them.
 */
#include "standin/app/canvas/pagetabs.h"

#include "dizaver/klitestyle.h"
#include "standin/host/document/document.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QPaintEvent>
#include <QPainter>

namespace standin {

PageTabs::PageTabs(Document *document, QWidget *parent)
    : QTabBar(parent)
    , m_document(document)
{
    setObjectName("pageTabs");
    setDrawBase(false);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this,
            [this](int index) { m_document->setCurrentPage(m_pages.value(index).first); });
    connect(document, &Document::opened, this, &PageTabs::refresh);
    connect(document, &Document::selectionChanged, this, &PageTabs::refresh);
    refresh();
}

QSize PageTabs::tabSizeHint(int index) const
{
    return {fontMetrics().horizontalAdvance(tabText(index)) + dp(28), dp(26)};
}

void PageTabs::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int index = 0; index < count(); ++index) {
        const QRect rect = tabRect(index);
        if (!rect.intersects(event->rect()))
            continue;
        const bool current = index == currentIndex();
        if (current)
            drawPanel(&painter, rect, dp(6), tokenColor("qn-color-state-selected"));
        painter.setPen(tokenColor(current ? "qn-color-text-accent" : "qn-color-text-secondary"));
        painter.drawText(rect, Qt::AlignCenter, tabText(index));
    }
}

// With pages 0 and 2 visible and page 1 hidden, tabs 0 and 1 stand for pages 0 and 2.
void PageTabs::refresh()
{
    QVector<QPair<int, QString>> pages;
    int current = -1;
    for (int page = 0; page < m_document->pages().size(); ++page) {
        if (m_document->pages()[page].hidden)
            continue;
        if (page == m_document->selection().page)
            current = pages.size();
        pages.append({page, m_document->pages()[page].name});
    }

    // Removing, adding and selecting tabs would emit currentChanged, and so set the document's
    // page from a half-built row.
    const QSignalBlocker blocker(this);
    // The new list is stored and the old one compared with it, so a mere change of selection keeps
    // the tabs.
    if (std::exchange(m_pages, pages) != pages) {
        while (count() > 0)
            removeTab(count() - 1);
        for (const auto &[page, name] : std::as_const(pages))
            addTab(name);
    }
    setCurrentIndex(current);
}

} // namespace standin

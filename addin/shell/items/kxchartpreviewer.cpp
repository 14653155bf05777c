/*
 * Binds a previewer to the item that owns and deletes it.
 */
#include "shell/items/kxchartpreviewer.h"

#include "shell/items/kxchartpreviewitem.h"

KxChartPreviewer::KxChartPreviewer(KxChartPreviewItem *item)
    : QObject(item)
    , m_item(item)
{}

#include "moc_kxchartpreviewer.cpp"

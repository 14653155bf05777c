#pragma once

#include "shell/items/kxchartpreviewer.h"
#include "shell/items/kxchartpreviewimage.h"

/// The previewer of an item that shows one downloaded thumbnail at every size.
class KxChartStaticPreviewer : public KxChartPreviewer
{
    Q_OBJECT

public:
    KxChartStaticPreviewer(KxChartPreviewItem *item, const QString &url);

    KxChartPreviewImage *displayImage() override { return &m_image; }
    KxChartPreviewImage *currentImage() override { return &m_image; }
    Kind kind() const override { return Kind::Static; }
    bool needsLoad(int) const override { return false; }
    void load(int) override {}
    void onLoadFinish(bool ok) override;

private:
    KxChartPreviewImage m_image;
};

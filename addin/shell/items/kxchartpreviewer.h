#pragma once

#include <QObject>

class KxChartPreviewImage;
class KxChartPreviewItem;

/// Provides the pictures of a preview item, whose child it is.
class KxChartPreviewer : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Static };

    explicit KxChartPreviewer(KxChartPreviewItem *item);

    /// The picture to paint.
    virtual KxChartPreviewImage *displayImage() = 0;
    /// The picture whose state counts.
    virtual KxChartPreviewImage *currentImage() = 0;
    virtual Kind kind() const = 0;
    /// For previewers that have work of their own to do for a picture size.
    virtual bool needsLoad(int sizeId) const = 0;
    virtual void load(int sizeId) = 0;

public slots:
    virtual void onLoadFinish(bool ok) = 0;

protected:
    KxChartPreviewItem *item() const { return m_item; }

private:
    KxChartPreviewItem *m_item;
};

#pragma once

#include <QStackedLayout>

/// A stacked layout that is as large as its current page, not as its largest one.
class KTilboStackedLayout : public QStackedLayout
{
public:
    explicit KTilboStackedLayout(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
};

#pragma once

#include "standin/app/canvas/documentview.h"

namespace standin {

/// A slide or a text document: a sheet of paper with a heading, shrunk as far as it takes to fit the view.
class PaperView : public DocumentView
{
public:
    PaperView(Document *document, QWidget *parent);

protected:
    QSize pageSize() const override;
    int pagePadding() const override;
    qreal zoom() const override;
    void paintPage(QPainter &painter) override;
    void paintTextBox(QPainter &painter, const QRect &rect, const QString &text) override;

private:
    bool isSlide() const;
    QFont zoomedFont(const QString &family, int pixelSize) const;
};

} // namespace standin

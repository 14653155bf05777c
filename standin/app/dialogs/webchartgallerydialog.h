#pragma once

#include <QDialog>

namespace standin {

class Document;

/// The suite's own few dynamic, web and map charts. A click inserts one and closes the dialog, which deletes itself.
class WebChartGalleryDialog : public QDialog
{
    Q_OBJECT

public:
    WebChartGalleryDialog(Document *document, QWidget *parent);
};

} // namespace standin

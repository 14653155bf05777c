#pragma once

#include "hullkit/kgallerycommand.h"

class KxMainWindow;

namespace standin {

class Document;

/// The gallery of the built-in chart styles. A click applies one to the selected chart.
/// chartChanged() fires when another chart is selected, or the chart gets another type.
class LocalStylesCommand : public KGalleryCommand
{
    Q_OBJECT

public:
    LocalStylesCommand(KxMainWindow *window, Document *document, QObject *parent);

    void update() override;

private:
    void showType(int type);
    void apply(int index);

    Document *const m_document;
    int m_shapeId = 0;
    int m_type = 0;
};

} // namespace standin

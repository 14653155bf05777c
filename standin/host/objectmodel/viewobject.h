/*
 * One object is the view, the sheet view, the presentation view and the window at once. It adds no
 * state: answers come from the owner, the document or the canvas.
 */
#pragma once

#include "standin/host/objectmodel/documentpart.h"
#include "zmo/ikview.h"

namespace standin {

/// The one view of a document, which is also its window.
class ViewObject
    : public DocumentPart<IKView, ISheetView, IPresentationView, IPresentationWindowView, IPresentationWindow>
{
public:
    using DocumentPart::DocumentPart;

    IKSelection *selection() override;
    quint32 state() const override;
    QRect screenRect() const override;
    void refresh() override;

    IWorksheet *currentSheet() override { return owner()->activeSheet(); }

    HRESULT getSlideRange(ISlides **range) override;
    // Both calls share one answer, so a change belongs in getViewKind().
    HRESULT getViewType(PresentationViewKind *type) override { return getViewKind(type); }
    HRESULT getViewKind(PresentationViewKind *kind) override;
    HRESULT getView(IUnknown **view) override { return handOut(unknown(), view); }
};

} // namespace standin

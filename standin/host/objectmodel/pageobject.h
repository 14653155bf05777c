/*
 * One object plays the sheet, the slide and the collection of its shapes, so asking it for shapes
 * or chart objects hands out the same object under another interface. It keeps an index and no
 * page data, which is fetched from the document at each call.
 */
#pragma once

#include "standin/host/objectmodel/documentpart.h"
#include "zmo/ikshape.h"

namespace standin {

/// A sheet or a slide, and the collection of its shapes.
class PageObject : public DocumentPart<IWorksheet, ISlide, IKShapes>
{
public:
    PageObject(DocumentObject *owner, int index);

    HRESULT getNumber(int *number) override { return answer(m_index, number); }
    HRESULT getVisible(VARIANT_BOOL *visible) override;
    HRESULT getProtected(VARIANT_BOOL *isProtected) override;
    HRESULT getChartObjects(IKShapes **objects) override { return handOut(this, objects); }

    // m_index counts from 0 and the slide index from 1: the first page answers 1 here.
    HRESULT getSlideIndex(int *index) override { return answer(m_index + 1, index); }
    HRESULT getHidden(VARIANT_BOOL *hidden) override;
    HRESULT getShapes(IKShapes **shapes) override { return handOut(this, shapes); }

    HRESULT getCount(int *count) override;
    HRESULT getItem(int index, IKShape **shape) override;

private:
    // Null covers a missing document only; at() needs m_index to be inside the list.
    const Page *page() const { return document() ? &document()->pages().at(m_index) : nullptr; }

    int m_index;
};

/// The slides of a presentation, or the one that is selected.
class SlidesObject : public DocumentPart<ISlides>
{
public:
    enum class Scope { All, Selected };

    SlidesObject(DocumentObject *owner, Scope scope);

    HRESULT getCount(int *count) override;
    HRESULT getItem(int index, ISlide **slide) override;

private:
    Scope m_scope;
};

} // namespace standin

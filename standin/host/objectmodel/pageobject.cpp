/*
 * Answers questions about one page, and about the slides of a presentation, from the document's
 * present state. Each page answer looks the page up again and gives E_FAIL when there is no
 * document. Shapes and slides are not built here: the owning DocumentObject supplies them, and
 * handOut() passes them to the caller.
 */
#include "standin/host/objectmodel/pageobject.h"

#include "standin/host/objectmodel/shapeobject.h"

namespace standin {

static HRESULT answerFlag(bool flag, VARIANT_BOOL *out)
{
    return answer(flag ? VARIANT_TRUE : VARIANT_FALSE, out);
}

PageObject::PageObject(DocumentObject *owner, int index)
    : DocumentPart(owner)
    , m_index(index)
{}

HRESULT PageObject::getVisible(VARIANT_BOOL *visible)
{
    return page() ? answerFlag(!page()->hidden, visible) : E_FAIL;
}

HRESULT PageObject::getProtected(VARIANT_BOOL *isProtected)
{
    return page() ? answerFlag(page()->locked, isProtected) : E_FAIL;
}

HRESULT PageObject::getHidden(VARIANT_BOOL *hidden)
{
    return page() ? answerFlag(page()->hidden, hidden) : E_FAIL;
}

HRESULT PageObject::getCount(int *count)
{
    return page() ? answer(page()->shapes.size(), count) : E_FAIL;
}

HRESULT PageObject::getItem(int index, IKShape **shape)
{
    // Callers count from 1, the list from 0: with three shapes, index 3 reads shapes[2], while 0
    // and 4 fail.
    if (!page() || index < 1 || index > page()->shapes.size())
        return E_FAIL;
    return handOut(owner()->shape(page()->shapes[index - 1].id), shape);
}

SlidesObject::SlidesObject(DocumentObject *owner, Scope scope)
    : DocumentPart(owner)
    , m_scope(scope)
{}

HRESULT SlidesObject::getCount(int *count)
{
    if (!document())
        return E_FAIL;
    return answer(m_scope == Scope::All ? document()->pages().size() : 1, count);
}

HRESULT SlidesObject::getItem(int index, ISlide **slide)
{
    if (m_scope == Scope::All)
        return handOut(owner()->page(index - 1), slide);
    // The selected scope counts as a collection of one, in step with getCount(), so index 1 alone
    // has an answer.
    return index == 1 ? handOut(owner()->currentPage(), slide) : E_FAIL;
}

} // namespace standin

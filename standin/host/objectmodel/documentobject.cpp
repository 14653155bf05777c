/*
 * Presents one opened Document through the interfaces of the object model. Pages, view, selection
 * and slide lists are made in the constructor, shapes when first asked for, and this object owns
 * them all. Guard and the transaction calls keep no state here but pass on to the Document.
 * close() cuts the tie to it: page and shape lookups then give null and transactions E_FAIL, while
 * the object itself lives until its last reference is released.
 */
#include "standin/host/objectmodel/documentobject.h"

#include "standin/host/objectmodel/pageobject.h"
#include "standin/host/objectmodel/selectionobject.h"
#include "standin/host/objectmodel/shapeobject.h"
#include "standin/host/objectmodel/viewobject.h"

namespace standin {
namespace {

drawing::Theme drawingTheme(const Theme &theme)
{
    drawing::ThemeColorScheme colors;
    for (const QColor &color : theme.colors)
        colors.colors.append(drawing::Color{color.rgb()});
    // The theme has a single East Asian font, which serves headings and body alike.
    return {colors, drawing::ThemeFontScheme{theme.fontScheme,
                                             {theme.headingFont, theme.eastAsianFont},
                                             {theme.bodyFont, theme.eastAsianFont}}};
}

Story storyOf(ShapeTree tree)
{
    switch (tree) {
    case ShapeTree::Header:
        return Story::Header;
    case ShapeTree::Footer:
        return Story::Footer;
    case ShapeTree::Notes:
        return Story::Notes;
    case ShapeTree::Body:
        break;
    }
    return Story::Body;
}

} // namespace

bool isFaceOfApp(const IID &id, AppKind app)
{
    if (id == ISpreadsheetDocument::iid || id == ISheetView::iid || id == IWorksheet::iid)
        return app == AppKind::Spreadsheet;
    if (id == IPresentationApplication::iid || id == IPresentation::iid || id == IPresentationView::iid
        || id == IPresentationWindowView::iid || id == IPresentationWindow::iid || id == ISlide::iid)
        return app == AppKind::Presentation;
    // Faces not named above, such as IKDocument, pass for each app; ITextDocument passes for the
    // word processor alone.
    return id != ITextDocument::iid || app == AppKind::WordProcessor;
}

// Lets a caller hold back the document's notifications. Whether they are held is known to the
// Document alone, so after close() state() is 0, engage() fails and release() does nothing.
class DocumentObject::Guard final : public IKDocumentGuard
{
public:
    explicit Guard(DocumentObject *owner)
        : m_owner(owner)
    {}

    int state() const override { return m_owner->document() && m_owner->document()->notificationsHeld(); }
    HRESULT engage() override { return hold(true); }
    void release() override { hold(false); }

private:
    HRESULT hold(bool held)
    {
        if (!m_owner->document())
            return E_FAIL;
        m_owner->document()->holdNotifications(held);
        return S_OK;
    }

    DocumentObject *m_owner;
};

DocumentObject::DocumentObject(Document *document, IKApplication *application, unsigned number)
    : m_document(document)
    , m_application(application)
    , m_app(document->app())
    , m_number(number)
    , m_theme(drawingTheme(document->theme()))
    , m_guard(std::make_unique<Guard>(this))
    , m_view(std::make_unique<ViewObject>(this))
    , m_selection(std::make_unique<SelectionObject>(this))
    , m_slides(std::make_unique<SlidesObject>(this, SlidesObject::Scope::All))
    , m_selectedSlides(std::make_unique<SlidesObject>(this, SlidesObject::Scope::Selected))
{
    // sheetCount() and page() go by this list, which is filled once, here.
    for (int index = 0; index < document->pages().size(); ++index)
        m_pages.push_back(std::make_unique<PageObject>(this, index));
}

DocumentObject::~DocumentObject() = default;

void DocumentObject::close()
{
    // The filters hear of it first, while document() still answers, so they can look at the
    // content a last time. Emptying the list afterwards keeps a later notify() from reaching
    // filters that may be gone by then.
    notify(zmoNotify::Kind::Destroy);
    m_filters.clear();
    m_document = nullptr;
    m_application = nullptr;
}

void DocumentObject::notify(zmoNotify::Kind kind)
{
    zmoNotify notification{kind, this};
    // A filter may take itself or another one off the list.
    const QVector<IKCoreNotifyFilter *> filters = m_filters;
    for (IKCoreNotifyFilter *filter : filters) {
        // The copy may still name a filter that an earlier one has removed and perhaps deleted. If
        // A takes B off the list in its callback, B is skipped; a filter added meanwhile waits for
        // the next notification.
        if (m_filters.contains(filter))
            filter->OnFilterNotify(&notification);
    }
}

PageObject *DocumentObject::page(int index) const
{
    // sheetCount() is 0 once the document is closed, so every index then gives null.
    return index >= 0 && index < sheetCount() ? m_pages[index].get() : nullptr;
}

PageObject *DocumentObject::currentPage() const
{
    return m_document ? page(m_document->selection().page) : nullptr;
}

ShapeObject *DocumentObject::shape(int id)
{
    // The document is asked each time, so a shape that was deleted gives null even if its object
    // is still in m_shapes.
    if (!m_document || !m_document->shape(id))
        return nullptr;
    // For a new id, operator[] adds an empty slot, which is filled through this reference. Later
    // calls with the same id return the same object.
    std::unique_ptr<ShapeObject> &object = m_shapes[id];
    if (!object)
        object = std::make_unique<ShapeObject>(this, id);
    return object.get();
}

IKView *DocumentObject::activeView()
{
    return m_document ? view() : nullptr;
}

IKDocumentGuard *DocumentObject::guard()
{
    return m_guard.get();
}

HRESULT DocumentObject::begin()
{
    return m_document && m_document->beginTransaction() ? S_OK : E_FAIL;
}

HRESULT DocumentObject::commit(const QString &name)
{
    // Without an open transaction there is nothing to commit, and the caller is told so by E_FAIL.
    if (!m_document || !m_document->inTransaction())
        return E_FAIL;
    m_document->commitTransaction(name);
    return S_OK;
}

HRESULT DocumentObject::rollback()
{
    if (!m_document || !m_document->inTransaction())
        return E_FAIL;
    m_document->rollbackTransaction();
    return S_OK;
}

IWorksheet *DocumentObject::sheet(int index)
{
    return page(index);
}

IWorksheet *DocumentObject::activeSheet()
{
    return currentPage();
}

ICellRange *DocumentObject::selectedCells()
{
    // A selection without a valid cell range gives null, not an empty range.
    return m_document && m_document->selection().cells.isValid() ? selection() : nullptr;
}

HRESULT DocumentObject::getSlides(ISlides **slides)
{
    return handOut(m_slides.get(), slides);
}

QVector<drawing::AbstractShape *> DocumentObject::topLevelShapes(ShapeTree tree)
{
    QVector<drawing::AbstractShape *> found;
    if (!m_document)
        return found;
    // Only the first page is searched, so there has to be one. The shapes come out in the order in
    // which the page keeps them.
    for (const Shape &candidate : m_document->pages().first().shapes) {
        if (candidate.story == storyOf(tree))
            found.append(shape(candidate.id));
    }
    return found;
}

} // namespace standin

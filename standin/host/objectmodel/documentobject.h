/*
 * Joins five document interfaces in one reference-counted object, where offers() lets through
 * those that suit the app. The parts are handed out as plain pointers and stay owned here.
 * m_document doubles as the mark of an open document: close() sets it to null, after which state()
 * is 1, isReadOnly() is true and sheetCount() is 0.
 */
#pragma once

#include "standin/host/document/document.h"
#include "standin/host/objectmodel/comobject.h"
#include "zmo/ikdocument.h"
#include "zmo/presentation.h"
#include "zmo/spreadsheet.h"
#include "zmo/textdocument.h"
#include "zmo/theme.h"

#include <memory>
#include <unordered_map>

namespace standin {

// Declarations are enough for the unique_ptr members below, because the constructor and destructor
// are defined in the source file, where these types are complete.
class PageObject;
class SelectionObject;
class ShapeObject;
class SlidesObject;
class ViewObject;

/// False for the faces that only another app's objects have.
bool isFaceOfApp(const IID &id, AppKind app);

/// The object model's view of one opened content, and the owner of its pages, shapes, view and selection.
class DocumentObject
    : public CountedObject<IKDocument, IKTransactionTool, ISpreadsheetDocument, IPresentation, ITextDocument>
{
public:
    // The document must not be null, as its app, theme and pages are read at once. The object
    // starts with no reference, so the first AddRef() brings the count to 1.
    DocumentObject(Document *document, IKApplication *application, unsigned number);
    ~DocumentObject() override;

    /// Null after close().
    Document *document() const { return m_document; }
    AppKind app() const { return m_app; }
    /// Tells the filters that the document goes away, and lets go of it.
    void close();
    void notify(zmoNotify::Kind kind);

    ViewObject *view() const { return m_view.get(); }
    SelectionObject *selection() const { return m_selection.get(); }
    SlidesObject *selectedSlides() const { return m_selectedSlides.get(); }
    /// Null when there is no such page or shape.
    PageObject *page(int index) const;
    PageObject *currentPage() const;
    ShapeObject *shape(int id);

    int state() const override { return m_document ? 0 : 1; }
    IKView *activeView() override;
    IKTransactionTool *transactionTool() override { return m_document ? this : nullptr; }
    // The filter is not owned, so it has to be removed before it is deleted, unless close() has
    // already emptied the list. One that is added twice is called twice, and a single removal
    // takes out both entries.
    void addNotifyFilter(IKCoreNotifyFilter *filter) override { m_filters.append(filter); }
    void removeNotifyFilter(IKCoreNotifyFilter *filter) override { m_filters.removeAll(filter); }

    IKApplication *application() override { return m_application; }
    unsigned number() const override { return m_number; }
    // A closed document counts as read-only, so a caller that checks this before writing holds
    // off.
    bool isReadOnly() const override { return !m_document || m_document->mode().readOnly; }
    bool isCoEdited() const override { return m_document && m_document->mode().coEdited; }
    const drawing::Theme *theme() override { return &m_theme; }
    IKDocumentGuard *guard() override;

    HRESULT begin() override;
    HRESULT commit(const QString &name) override;
    HRESULT rollback() override;

    int sheetCount() const override { return m_document ? int(m_pages.size()) : 0; }
    IWorksheet *sheet(int index) override;
    IWorksheet *activeSheet() override;
    ICellRange *selectedCells() override;

    HRESULT getSlides(ISlides **slides) override;
    QVector<drawing::AbstractShape *> topLevelShapes(ShapeTree tree) override;

private:
    class Guard;

    bool offers(const IID &id) const override { return isFaceOfApp(id, m_app); }

    Document *m_document;
    IKApplication *m_application;
    // Kept apart from the Document, so that queries for a face get the same answer after close().
    AppKind m_app;
    unsigned m_number;
    // A copy made at construction, so the pointer from theme() does not depend on the Document.
    drawing::Theme m_theme;
    QVector<IKCoreNotifyFilter *> m_filters;

    std::unique_ptr<Guard> m_guard;
    std::unique_ptr<ViewObject> m_view;
    std::unique_ptr<SelectionObject> m_selection;
    std::unique_ptr<SlidesObject> m_slides;
    std::unique_ptr<SlidesObject> m_selectedSlides;
    std::vector<std::unique_ptr<PageObject>> m_pages;
    // Keyed by shape id and filled by shape(). An entry stays when its shape is deleted, so
    // pointers handed out earlier remain valid as long as this object lives.
    std::unordered_map<int, std::unique_ptr<ShapeObject>> m_shapes;
};

} // namespace standin

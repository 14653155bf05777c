/*
 * Plays the user's part on each road from the store to the document: opens the dialog or drop-down
 * with the mouse, picks a template and closes again. WidgetRoad holds what the roads share, a
 * guarded pointer to the window and a record of label texts, and the subclasses add how to open
 * and choose. Texts are collected from the moment a road is created, so waitForText() also finds
 * those that have vanished. PageRoad adds the text of its web page and follows the page's widget
 * separately from the popup.
 */
#include "e2e/roads.h"

#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "support/insertchart.h"
#include "support/pointer.h"
#include "support/webpage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSet>

namespace {

/// Notes the text of every label that appears, since a toast is gone again after a second.
class LabelWitness : public QObject
{
public:
    // A filter on the application sees the events of all widgets, including those created later.
    LabelWitness() { qApp->installEventFilter(this); }

    // The set has no fixed order, so the result is fit for searching but not for comparing.
    QString texts() const { return m_texts.values().join('\n'); }

private:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Paint is needed as well as Show, because a label can get a new text while it is visible.
        if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
            if (const auto *label = qobject_cast<QLabel *>(object))
                m_texts.insert(label->text());
        }
        return false;
    }

    QSet<QString> m_texts;
};

class WidgetRoad : public Road
{
public:
    explicit WidgetRoad(GalleryRig &rig)
        : m_rig(rig)
    {}

    void close() override
    {
        if (m_window)
            m_window->close();
    }

    // The pointer clears itself when the widget is destroyed, so a window that is merely hidden
    // does not count as gone.
    bool isGone() const override { return !m_window; }

    testing::AssertionResult waitForText(const QString &text) override
    {
        if (waitUntil([&] { return shownTexts().contains(text); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the user saw only: " << shownTexts().toStdString();
    }

protected:
    // Polled again and again by waitForText(), so an override has to cope with a window that has
    // already gone.
    virtual QString shownTexts() const { return m_labels.texts(); }

    void openPopup(const QString &buttonName)
    {
        clickNamed(m_rig.host.window(), buttonName);
        m_window = QApplication::activePopupWidget();
        if (!m_window)
            throw std::runtime_error("no popup opened");
    }

    GalleryRig &m_rig;
    QPointer<QWidget> m_window;

private:
    LabelWitness m_labels;
};

class DialogRoad : public WidgetRoad
{
public:
    using WidgetRoad::WidgetRoad;

    QString listRequest() const override { return listPath; }
    void open() override { m_window = openInsertChart(m_rig.host); }

    void choose() override
    {
        const ChartGallery gallery(m_window);
        ASSERT_TRUE(gallery.waitForTemplates(pageSize));
        // Only a dynamic chart can find that much data too much.
        const bool hasManyRows = m_rig.document().selection().cells.height() > 2000;
        gallery.click(hasManyRows ? dynamicChart : firstChart);
    }
};

class StyleRoad : public WidgetRoad
{
public:
    using WidgetRoad::WidgetRoad;

    QString listRequest() const override { return sceneListPath; }
    void open() override { openPopup("MoreChartStyles"); }

    void choose() override
    {
        auto *view = static_cast<KGalleryView *>(waitForVisible(m_window, "KTilboGalleryView"));
        // An item can be in the view before it can be clicked, so a count alone is not enough.
        ASSERT_TRUE(waitUntil([view] { return view->itemCount() > 0 && view->model()->element(0)->isClickable(); }));
        drainEvents();
        clickPointer(view, view->element(0)->geometry().center());
    }
};

class PageRoad : public WidgetRoad
{
public:
    PageRoad(GalleryRig &rig, const QString &buttonName, const QString &action)
        : WidgetRoad(rig)
        , m_buttonName(buttonName)
        , m_action(action)
    {}

    QString listRequest() const override { return "/proxy/recom/recommend/index_v2"; }

    void open() override
    {
        openPopup(m_buttonName);
        // Appends the whole page text at every change instead of replacing it, so a message that
        // the page has since removed can still be found.
        WebPage(m_window).evaluate(R"({
            window.testTexts = document.body.innerText;
            new MutationObserver(() => testTexts += document.body.innerText)
                .observe(document.body, {childList: true, subtree: true});
        })");
        // The page may already have asked for its list, and a fault that closes it at once has done so.
        if (m_window)
            m_view = m_window->findChild<dizaver::KxCommonWebWidget *>();
    }

    void choose() override { ASSERT_TRUE(WebPage(m_window).clickWithMouse(".card " + m_action)); }

    void close() override
    {
        // The quick-help bar would keep its drop-down, and a quick insert button keeps the page until told to let go.
        auto *releaseMemory = m_rig.host.window()->findChild<QAction *>("ReleaseMemory");
        // With the popup already gone there is nothing to wait for, so the release can happen at
        // once.
        if (!m_window)
            return releaseMemory->trigger();
        // The release waits for the popup's destruction, and the queued call lets that destruction
        // finish first. Connect before closing, or the signal could be missed.
        QObject::connect(m_window, &QObject::destroyed, releaseMemory, &QAction::trigger, Qt::QueuedConnection);
        m_window->close();
        m_window->deleteLater();
    }

    // The page's widget can outlive the popup, so both have to be gone.
    bool isGone() const override { return !m_window && !m_view; }

private:
    QString shownTexts() const override
    {
        return WidgetRoad::shownTexts() + (m_window ? WebPage(m_window).evaluate("testTexts").toString() : QString());
    }

    QPointer<QWidget> m_view;
    QString m_buttonName;
    QString m_action;
};

} // namespace

// The road keeps a reference to the rig, which must outlive it. The two page roads differ only in
// the button that opens them and in the selector of the element to click within a card.
std::unique_ptr<Road> Road::create(Kind kind, GalleryRig &rig)
{
    switch (kind) {
    case Dialog:
        return std::make_unique<DialogRoad>(rig);
    case Style:
        return std::make_unique<StyleRoad>(rig);
    case Page:
        return std::make_unique<PageRoad>(rig, "QuickInsert#Column", ".use");
    case Batch:
        return std::make_unique<PageRoad>(rig, "KxQelOnlineChartQhbCommand", ".all");
    }
    return nullptr;
}

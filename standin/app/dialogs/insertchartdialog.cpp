/*
 * Builds the dialog's categories, tab strips and pages, and keeps the type and style that accept()
 * inserts. Choosing a category runs its entry's action, which calls showPage(); for a chart type
 * that activates the strip's current tab again, and the tab's handler calls showChartType(), which
 * updates the choice, the local page and the gallery. The constructor adds the built-in categories
 * first, then the user's pages and the gallery, and chooses a category only after
 * afterInitialize(). The commands and m_gallery may be null, and the code calls into their objects
 * by slot name.
 */
#include "standin/app/dialogs/insertchartdialog.h"

#include "dizaver/kccsettings.h"
#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/kseparatorline.h"
#include "hullkit/kcommand.h"
#include "hullkit/kcommandfactory.h"
#include "hullkit/kxmainwindow.h"
#include "standin/app/controls/controls.h"
#include "standin/app/controls/tabstrip.h"
#include "standin/app/dialogs/localchartpage.h"
#include "standin/charts/renderer.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "standin/host/lite/titledrag.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>

namespace standin {
namespace {

using Section = CategoryList::Section;

constexpr int SidebarWidth = 176;
constexpr int PageMargin = 20;
constexpr int MergedPresetCount = 3;
constexpr QSize PresetPictureSize(640, 358);

QString categoryButtonName(const QString &category)
{
    return "globalNavBtn#" + category;
}

// Entries carry the category's name, except that the box and whisker family shows the name of the
// type its entry was created for, the first of that family in the list.
QString categoryTitle(const charts::ChartType &type)
{
    return type.family() == charts::Family::BoxWhisker ? type.name : type.category();
}

} // namespace

InsertChartDialog::InsertChartDialog(KxMainWindow *window, Document *document, int chartType, const QString &entrance)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , m_window(window)
    , m_document(document)
    , m_categories(new CategoryList)
    , m_subcategories(new QStackedWidget)
    , m_pages(new QStackedWidget)
{
    const charts::ChartType *type = charts::findChartType(chartType);
    // Online types get no entry in addTypeCategories(), so starting from one, or from an unknown
    // code, would leave setChartTypeIndex() without a category to find.
    if (!type || type->family() == charts::Family::Online)
        type = charts::findChartType(charts::ClusteredColumn);
    m_chartType = type->code;

    setObjectName("InsertChartDialog");
    setWindowTitle(tr("Insert Chart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    setMinimumSize(KLiteStyle::dpiScaledSize(860, 540));
    // The dialog opens no larger than the main window, unless the minimum size above demands it:
    // at 100% scaling in a window 1000 wide, the width of 1180 becomes 1000.
    resize(KLiteStyle::dpiScaledSize(1180, 720).boundedTo(window->size()));
    setProperty("merged_preset", Environment::setting("common/mergedPresets").toBool());
    KCCPluginsSettings().setValue("plotbay/dialog/entrance", entrance);

    m_categories->setFixedWidth(dp(SidebarWidth));
    m_subcategories->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The pages keep their scroll bars at the dialog's edge, so only the leading side has a margin.
    QBoxLayout *content = createColumn(nullptr, {0, 12, 0, 0}, 12);
    content->addWidget(m_subcategories);
    content->addWidget(m_pages, 1);
    QBoxLayout *body = createRow(nullptr);
    body->addWidget(m_categories);
    body->addSpacing(dp(PageMargin));
    body->addLayout(content, 1);
    QBoxLayout *layout = createColumn(this, {1, 1, 1, 1});
    layout->addWidget(createHeader());
    layout->addWidget(new KSeparatorLine);
    layout->addLayout(body, 1);
    m_pages->addWidget(createChartPage());
    // A frameless window has no system title bar, so the header takes over dragging.
    // createHeader() has set m_header by now.
    dragByTitle(this, [this](const QPoint &point) { return m_header->geometry().contains(point); });

    const bool spreadsheet = document->app() == AppKind::Spreadsheet;
    m_chartCommand = createCommand(spreadsheet ? "KxQelChartDlgOnlineChartCommand" : "KxChartDlgOnlineChartCommand");
    m_sceneCommand = createCommand("KxSceneNavigateCommand");
    addTypeCategories();
    if (m_chartCommand) {
        addUserPages();
        addGallery();
        // Connected by name, as KCommand is all that is known here of the command's class, and
        // before the emit below, which would otherwise go unheard.
        connect(this, SIGNAL(afterInitialize()), m_chartCommand, SLOT(onDialogAfterInitialize()));
    }
    emit afterInitialize();
    // The entries have to exist by now. Those of the built-in types are named in lower case, which
    // choose() tolerates. This first choice also shows the first chart and, through
    // changeChartType(), sets "charttype" and "chartstyle".
    setChartTypeIndex(type->category());
    if (m_sceneCommand)
        QMetaObject::invokeMethod(m_sceneCommand, "onInitSceneNav", Q_ARG(QObject *, this));
}

void InsertChartDialog::accept()
{
    // The chart is built inside the transaction from the type and style last set by
    // changeChartType(), whether a tab, the gallery or an add-in called it.
    m_document->transact(tr("Insert Chart"),
                         [this] { return m_document->insertChart(m_document->newChart(m_chartType, m_chartStyle)); });
    QDialog::accept();
}

void InsertChartDialog::acceptOnlineTemplate()
{
    // Calls the base class directly, because this class's accept() would insert a second chart.
    QDialog::accept();
}

// An unknown type leaves the current choice and the properties as they are, while an unknown style
// only falls back to the default one. The properties repeat the members for add-in code to read,
// so both have to change here together.
void InsertChartDialog::changeChartType(int type, int style)
{
    const charts::ChartType *known = charts::findChartType(type);
    if (!known)
        return;
    m_chartType = known->code;
    m_chartStyle = charts::presetStyles().contains(style) ? style : charts::DefaultStyle;
    setProperty("charttype", m_chartType);
    setProperty("chartstyle", m_chartStyle);
}

QVariantList InsertChartDialog::getPresetByChartType(int type) const
{
    QVariantList presets;
    // With "merged_preset" set, a type gets up to three maps, one for each of the first three
    // styles; otherwise it gets one map with the first style. mid() copes with a shorter list.
    for (const int style : charts::presetStyles().mid(0, property("merged_preset").toBool() ? MergedPresetCount : 1))
        presets.append(QVariantMap{{"type", type}, {"style", style}});
    return presets;
}

void InsertChartDialog::setChartTypeIndex(const QString &category)
{
    m_categories->choose(categoryButtonName(category));
}

void InsertChartDialog::setChartTypeCategoryBadge(const QString &category, const QIcon &badge)
{
    m_categories->setBadge(categoryButtonName(category), badge);
}

void InsertChartDialog::addSceneNav(const QString &typesTitle, const QString &scenesTitle,
                                    const QList<QVariantMap> &scenes)
{
    // An empty list is turned away before a page is requested, so no page is left in the stack
    // without an entry leading to it.
    QWidget *page = scenes.isEmpty() ? nullptr : addCommandPage(m_sceneCommand, KCommand::ExtendedWidget);
    if (!page)
        return;
    for (const QVariantMap &scene : scenes) {
        const QString title = scene["title"].toString();
        // All scenes share one page; the signal tells which scene was picked, once the page is in
        // front. The scene is captured by value, as the action outlives the list.
        const auto show = [this, page, scene] {
            showPage(page);
            emit chartSceneChanged(scene);
        };
        m_categories->addEntry(Section::Scenes, "globalSceneNavBtn#" + title, scene["icon"].value<QIcon>(), title, show)
            ->setProperty("scene", scene);
    }
    m_categories->showSectionTabs(typesTitle, scenesTitle);
}

void InsertChartDialog::addChartNav(const QVariantMap &header, const QList<QVariantMap> &items)
{
    QWidget *page = items.isEmpty() ? nullptr : addCommandPage(m_sceneCommand, KCommand::PocketWidget);
    if (!page)
        return;

    const QString rootTitle = header["title"].toString();
    auto *strip = new TabStrip;
    m_subcategories->addWidget(strip);
    for (const QVariantMap &item : items) {
        KLiteButton *tab = strip->addTab("sliderOperationNavBtn#" + item["type"].toString(), item["title"].toString());
        tab->setProperty("type", item["type"]);
        tab->setProperty("title", item["title"]);
        tab->setProperty("root_title", rootTitle);
    }
    connect(strip, &TabStrip::activated, this,
            [this, items](int index) { emit chartOperationChanged(items[index]["type"].toString()); });
    m_categories
        ->addEntry(Section::Types, "globalOperationNavBtn#Map", header["icon"].value<QIcon>(), rootTitle,
                   [this, page, strip] { showPage(page, strip); })
        ->setProperty("title", rootTitle);
}

void InsertChartDialog::addChartTypeOtherCategory(const QIcon &icon, const QString &title, QWidget *page)
{
    addOtherCategory(Section::Types, icon, title, page);
}

void InsertChartDialog::addChartSceneOtherCategory(const QIcon &icon, const QString &title, QWidget *page)
{
    addOtherCategory(Section::Scenes, icon, title, page);
}

void InsertChartDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawPanel(&painter, rect(), 0, tokenColor("qn-color-background-bottom"), tokenColor("qn-color-line-heavy"));
}

void InsertChartDialog::insertPreset(int type, int style)
{
    changeChartType(type, style);
    accept();
}

QWidget *InsertChartDialog::createHeader()
{
    KLiteLabel *title = createLabel(windowTitle(), "Window-Heading");
    // With the margin of 20 and the spacing of 8, this puts the category's title at 20 + 168 + 8 =
    // 196, which is SidebarWidth + PageMargin, where the pages below begin.
    title->setFixedWidth(dp(SidebarWidth - 8));
    KLiteLabel *category = createLabel({}, "Window-Title");
    category->setObjectName("GlobalNavigation");
    connect(m_categories, &CategoryList::chosen, category, &QLabel::setText);
    KLiteLabel *hint = createLabel(tr("Choose a type, then insert its chart."), "KLiteLabel-Secondary");
    hint->setObjectName("learningwidget");
    KLiteButton *closeButton = createIconButton("closeDialog", "close_qn", tr("Close"));
    connect(closeButton, &KLiteButton::clicked, this, &QWidget::close);

    m_header = new QWidget;
    m_header->setObjectName("header");
    m_header->setFixedHeight(dp(50));
    QBoxLayout *layout = createRow(m_header, {PageMargin, 0, PageMargin, 0}, 8);
    layout->addWidget(title);
    layout->addWidget(category);
    layout->addStretch();
    layout->addWidget(hint);
    layout->addWidget(closeButton);
    return m_header;
}

QWidget *InsertChartDialog::createChartPage()
{
    m_localPage = new LocalChartPage;
    // accept() is virtual, so this runs the override that inserts the chart, not just the base
    // class's closing.
    connect(m_localPage, &LocalChartPage::insertRequested, this, &QDialog::accept);
    m_localPages = new QStackedWidget;
    m_localPages->setObjectName("chartlocalLayout");
    m_localPages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *inset = new QWidget;
    QBoxLayout *row = createRow(inset, {0, 0, 0, 12});
    row->addWidget(m_localPage, 1);
    row->addSpacing(dp(12));
    m_localPages->addWidget(inset);

    auto *scrolled = new QWidget;
    // addGallery() finds this column through m_localPages->parentWidget() and adds the gallery
    // beneath, so m_localPages has to stay a direct child of the scrolled widget.
    createColumn(scrolled)->addWidget(m_localPages, 0, Qt::AlignTop);
    QScrollArea *area = createScrollArea(scrolled);
    area->setProperty("vantorName", "qs_chartPreview_scrollArea");
    // A bar that came and went would change the width, and with it the height, of what it scrolls.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *preview = new QWidget;
    preview->setObjectName("chartPreview");
    createColumn(preview)->addWidget(area);
    m_chartPage = new QWidget;
    m_chartPage->setObjectName("chartpage");
    createColumn(m_chartPage, {}, 12)->addWidget(preview, 1);
    return m_chartPage;
}

void InsertChartDialog::addTypeCategories()
{
    QMap<charts::Family, TabStrip *> strips;
    for (const charts::ChartType &type : charts::chartTypes()) {
        if (type.family() == charts::Family::Online)
            continue;
        // operator[] adds a null entry for a family met for the first time; the reference makes
        // the new strip land in the map, where the family's later types find it.
        TabStrip *&strip = strips[type.family()];
        if (!strip) {
            strip = new TabStrip;
            m_subcategories->addWidget(strip);
            m_categories->addEntry(Section::Types, categoryButtonName(type.category().toLower()),
                                   categoryIcon(type.category()), categoryTitle(type),
                                   [this, strip] { showPage(m_chartPage, strip); });
        }
        const int index = strip->count();
        strip->addTab(QString("sliderNavBtn#") + type.key, type.name);
        // Makes the starting type its strip's current tab, which showPage() then activates when
        // the category is chosen.
        if (type.code == m_chartType)
            strip->check(index);
        // Each type listens to the whole strip and picks out its own index: with four tabs, one
        // activation calls four handlers and one of them acts.
        connect(strip, &TabStrip::activated, this, [this, index, code = type.code](int activated) {
            if (activated == index)
                showChartType(code);
        });
    }
}

void InsertChartDialog::addUserPages()
{
    auto *page = new QWidget;
    page->setObjectName("chartUser");
    m_pages->addWidget(page);

    auto *tabs = new TabStrip;
    tabs->setObjectName("usertabs");
    QBoxLayout *tabRow = createRow(nullptr);
    tabRow->setObjectName("usertabs_layout");
    tabRow->addWidget(tabs, 1);
    QBoxLayout *inset = createRow(nullptr);
    inset->addLayout(tabRow, 1);
    inset->addSpacing(dp(26));
    auto *views = new QStackedWidget;
    QBoxLayout *layout = createColumn(page, {}, 12);
    layout->addLayout(inset);
    layout->addWidget(views, 1);

    tabs->addTab("userTab#recent", tr("Recently Used"));
    views->addWidget(m_chartCommand->requestWidget(views, KCommand::InlineWidget));
    tabs->addTab("userTab#collection", tr("Favourites"));
    views->addWidget(m_chartCommand->requestWidget(views, KCommand::PocketWidget));
    // Tabs and views are added in pairs, so they share their indexes. A list is asked to load on
    // each activation, not when it is built, and by name, since it is known here only as a
    // QWidget.
    connect(tabs, &TabStrip::activated, views, [views](int index) {
        views->setCurrentIndex(index);
        QMetaObject::invokeMethod(views->currentWidget(), "loadOnlineChart");
    });

    m_categories->addEntry(Section::User, categoryButtonName("User"), lineIcon("user"), tr("My Charts"),
                           [this, page, tabs] {
                               showPage(page);
                               // The page is loaded first: its address names the page that the user came from.
                               tabs->setCurrentIndex(tabs->currentIndex());
                               emit loadOnlineChart();
                           });
}

void InsertChartDialog::addGallery()
{
    QWidget *scrolled = m_localPages->parentWidget();
    m_gallery = m_chartCommand->requestWidget(scrolled, KCommand::ExtendedWidget);
    if (!m_gallery)
        return;
    static_cast<QBoxLayout *>(scrolled->layout())->addWidget(m_gallery, 1);
    connect(m_gallery, SIGNAL(presetItemClicked(int, int)), this, SLOT(insertPreset(int, int)));
}

void InsertChartDialog::addOtherCategory(Section section, const QIcon &icon, const QString &title, QWidget *page)
{
    if (!page)
        return;
    m_pages->addWidget(page);
    m_categories->addEntry(section, "globalOtherNavBtn#" + title, icon, title, [this, page] { showPage(page); });
}

KCommand *InsertChartDialog::createCommand(const QString &name)
{
    KCommand *command = KCommandFactory::createCommand(name, m_window, this);
    if (!command)
        return nullptr;
    // isEnabled() is read only after update() has had the command refresh its state. A disabled
    // command counts as absent, so the callers test for null alone.
    command->update();
    return command->isEnabled() ? command : nullptr;
}

QWidget *InsertChartDialog::addCommandPage(KCommand *command, KCommand::WidgetPurpose purpose)
{
    QWidget *page = command ? command->requestWidget(m_pages, purpose) : nullptr;
    if (page)
        m_pages->addWidget(page);
    return page;
}

void InsertChartDialog::showPage(QWidget *page, TabStrip *subcategories)
{
    m_subcategories->setVisible(subcategories);
    m_pages->setCurrentWidget(page);
    if (!subcategories)
        return;
    m_subcategories->setCurrentWidget(subcategories);
    // Relies on the strip reporting activated() even for the index it already has: returning to a
    // family whose second tab was current calls showChartType() for that second type, so the
    // choice matches what is shown.
    subcategories->setCurrentIndex(subcategories->currentIndex());
}

void InsertChartDialog::showChartType(int type)
{
    // The style starts over with each type shown, so a preset picked for one type doesn't carry
    // over to the next.
    changeChartType(type, charts::DefaultStyle);
    m_localPage->setChart(m_document->newChart(type));
    if (!m_gallery)
        return;

    // The gallery shows the built-in charts among its own items, except for combinations, which keep the local page.
    QMetaObject::invokeMethod(m_gallery, "onChartTypeChanged", Q_ARG(int, type),
                              Q_ARG(QString, charts::chartTypeKey(type)));
    if (charts::familyOf(type) == charts::Family::Combo)
        return;
    for (const QVariant &preset : getPresetByChartType(type)) {
        const int style = preset.toMap().value("style").toInt();
        // A picture goes to the gallery with its style but not its type, so the type is announced
        // first, above. The pictures are rendered here one after another, up to three of them.
        const QImage picture = charts::renderChart(m_document->newChart(type, style), PresetPictureSize);
        QMetaObject::invokeMethod(m_gallery, "onPreviewGenerated", Q_ARG(int, style), Q_ARG(QImage, picture));
    }
}

} // namespace standin

#include "moc_insertchartdialog.cpp"

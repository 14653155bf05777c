#pragma once

#include "hullkit/kcommand.h"
#include "standin/app/dialogs/categorylist.h"
#include "standin/charts/look.h"

#include <QDialog>
#include <QPointer>
#include <QVariant>

class KxMainWindow;
class QStackedWidget;

namespace standin {

class Document;
class LocalChartPage;
class TabStrip;

/// The Insert Chart dialog. Accepting it inserts the current built-in chart; it deletes itself when it closes.
///
/// Add-in commands, made by name, supply its online pages and add to it through its object names, properties
/// ("charttype", "chartstyle", "merged_preset"), signals and slots. It is never a pivot chart's or a slide master's
/// dialog, so "isPivotChart" and "isVyxMaster" stay unset.
/// Without them it offers the built-in charts alone. With the setting common/mergedPresets each type is offered in
/// several built-in styles.
class InsertChartDialog : public QDialog
{
    Q_OBJECT

public:
    InsertChartDialog(KxMainWindow *window, Document *document, int chartType, const QString &entrance);

    void accept() override;

public slots:
    /// Closes the dialog as accepted: a page has inserted its chart already.
    void acceptOnlineTemplate();
    /// Changes what accept() inserts, without going to another page.
    void changeChartType(int type, int style);
    /// A map {"type", "style"} for each built-in chart that is offered.
    QVariantList getPresetByChartType(int type) const;
    /// Goes to a category, such as "pie", or to "User".
    void setChartTypeIndex(const QString &category);

    void setChartTypeCategoryBadge(const QString &category, const QIcon &badge);
    /// Each scene is {"title", "icon", ...}, and comes back whole in chartSceneChanged().
    void addSceneNav(const QString &typesTitle, const QString &scenesTitle, const QList<QVariantMap> &scenes);
    /// Adds the maps: the header is {"title", "icon"}, each item {"title", "type"}.
    void addChartNav(const QVariantMap &header, const QList<QVariantMap> &items);
    void addChartTypeOtherCategory(const QIcon &icon, const QString &title, QWidget *page);
    void addChartSceneOtherCategory(const QIcon &icon, const QString &title, QWidget *page);

signals:
    /// All widgets are there, and no page has been chosen yet.
    void afterInitialize();
    /// The user's own pages have come to the front.
    void loadOnlineChart();
    void chartSceneChanged(const QVariantMap &scene);
    void chartOperationChanged(const QString &type);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void insertPreset(int type, int style);

private:
    QWidget *createHeader();
    QWidget *createChartPage();
    void addTypeCategories();
    void addUserPages();
    void addGallery();
    void addOtherCategory(CategoryList::Section section, const QIcon &icon, const QString &title, QWidget *page);
    KCommand *createCommand(const QString &name);
    QWidget *addCommandPage(KCommand *command, KCommand::WidgetPurpose purpose);

    void showPage(QWidget *page, TabStrip *subcategories = nullptr);
    void showChartType(int type);

    KxMainWindow *const m_window;
    Document *const m_document;
    int m_chartType;
    int m_chartStyle = charts::DefaultStyle;

    CategoryList *m_categories;
    QWidget *m_header = nullptr;
    QStackedWidget *m_subcategories;
    QStackedWidget *m_pages;
    QWidget *m_chartPage = nullptr;
    QStackedWidget *m_localPages = nullptr;
    LocalChartPage *m_localPage = nullptr;

    /// Null without the add-in, and while it may not be used.
    KCommand *m_chartCommand = nullptr;
    KCommand *m_sceneCommand = nullptr;
    QPointer<QWidget> m_gallery;
};

} // namespace standin

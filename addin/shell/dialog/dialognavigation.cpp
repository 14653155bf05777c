/*
 * Extends the dialog's navigation by calling its invokable methods by name and then finding
 * navigation buttons by object name. Three separate paths lead in: badges from the category icons,
 * scenes and dynamic charts from the store's campaign, and map categories from data that the
 * caller already has. The first two work from a request's callback and the third from a queued
 * call, each tied to the dialog so that nothing reaches it after its end.
 */
#include "shell/dialog/dialognavigation.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/klitebutton.h"
#include "services/companions/companions.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "services/store/storerequests.h"
#include "shell/dialog/kxscenenavigatecommand.h"
#include "shell/dialog/otherchartpage.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "telemetry/kxchartdialogpagereporter.h"

#include <QDialog>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr char SceneActivityCode[] = "UXHSQGHWRV40NJZXJCYWNZWXWEBM5593";
constexpr const char *MapSceneKeys[] = {"dschart_china", "dschart_province", "dschart_world"};
constexpr char FirstLevelElement[] = "first_nav@category";
constexpr char SecondLevelElement[] = "second_nav@category";

/// What the store's campaign says of the dialog's navigation.
struct SceneConfig
{
    bool scenesEnabled = false;
    bool dynamicChartsEnabled = false;
    QString typesTitle;
    QString scenesTitle;
};

QIcon themedIcon(const QString &path)
{
    IKTilboCoreLite *lite = tilboCoreLite();
    return lite ? lite->themedIcon(path, {}, IKTilboCoreLite::TintedIcon) : QIcon(path);
}

QString tagIconPath(const QString &tag)
{
    return tag == "hot" || tag == "new" ? QString(":/icons/tag_%1.svg").arg(tag) : QString();
}

QList<KLiteButton *> navigationButtons(const QDialog *dialog, const QString &namePattern)
{
    return dialog->findChildren<KLiteButton *>(QRegularExpression(namePattern));
}

void reportNavigationButton(KLiteButton *button, const char *element, const char *navigation,
                            const QVariant &firstCategory)
{
    button->setProperty("{scene_first_cat_name}", firstCategory);
    button->setProperty("navigation", navigation);
    KxChartDialogButtonReporter::install(element, button);
}

void addDynamicChartCategory(QDialog *dialog, bool toChartTypes)
{
    // In Vyx the category exists in normal view only; the other apps never get to the view test.
    if (isVyxApp() && !isNormalView())
        return;

    QWidget *page = createOtherChartPage(dialog);
    if (KxChartDialogPageReporter *reporter = dialogPageReporterOf(dialog))
        reporter->setOtherChartButton(page);
    // The method is looked up by name at run time, so the argument types must match the dialog's
    // declaration; a mismatch only gives a warning and adds nothing.
    QMetaObject::invokeMethod(dialog, toChartTypes ? "addChartTypeOtherCategory" : "addChartSceneOtherCategory",
                              Q_ARG(QIcon, themedIcon(":/icons/MainTypeDychartOther.svg")),
                              Q_ARG(QString, KxSceneNavigateCommand::tr("Dynamic Chart")), Q_ARG(QWidget *, page));
}

void bindSceneNavButtons(const QDialog *dialog)
{
    for (KLiteButton *button : navigationButtons(dialog, "^globalSceneNavBtn#.*$"))
        reportNavigationButton(button, FirstLevelElement, "scene", button->property("scene").toMap().value("title"));
}

void addScenes(QDialog *dialog, const SceneConfig &config, const QList<KSceneNaviItem> &items)
{
    IKTilboCoreLite *lite = tilboCoreLite();
    QList<QVariantMap> scenes;
    for (const KSceneNaviItem &item : items) {
        // Unlike themedIcon(), this has no fallback: without the core a scene is still added, but
        // with an empty icon.
        const QIcon icon =
            lite ? lite->themedIconEx(item.icon, iconsDir(), dialog, {}, IKTilboCoreLite::TintedIcon) : QIcon();
        scenes.append({{"title", item.title}, {"icon", icon}, {"content_package", item.params}});
    }
    QMetaObject::invokeMethod(dialog, "addSceneNav", Q_ARG(QString, config.typesTitle),
                              Q_ARG(QString, config.scenesTitle), Q_ARG(QList<QVariantMap>, scenes));
    // Without scenes the category joins the chart types, otherwise the scenes: an empty list calls
    // addChartTypeOtherCategory, three scenes call addChartSceneOtherCategory.
    if (config.dynamicChartsEnabled)
        addDynamicChartCategory(dialog, scenes.isEmpty());
    bindSceneNavButtons(dialog);
}

SceneConfig readSceneConfig(const QList<tilbo::ActivityData> &activities)
{
    // value(0) of an empty list gives a default value, so without a campaign both flags are false
    // and nothing is added.
    const QJsonObject json = activities.value(0).items.value(0);
    return {.scenesEnabled = json["enable"].toBool(),
            .dynamicChartsEnabled = json["webchart_enable"].toBool(),
            .typesTitle = json["left_icon_name"].toString(KxSceneNavigateCommand::tr("type")),
            .scenesTitle = json["right_icon_name"].toString(KxSceneNavigateCommand::tr("scene"))};
}

void applySceneConfig(QDialog *dialog, const SceneConfig &config)
{
    // addScenes() deals with dynamic charts itself once it knows whether there are scenes, so the
    // other branch is just for a campaign that has scenes switched off.
    if (config.scenesEnabled) {
        // A failed request comes with no items, which is handled like a store without scenes.
        requestDychartActivityFloor(KContextBinder(
            dialog, [dialog, config](bool, const QList<KSceneNaviItem> &items) { addScenes(dialog, config, items); }));
    } else if (config.dynamicChartsEnabled) {
        addDynamicChartCategory(dialog, true);
    }
}

void addChartNavigation(QDialog *dialog, const QVariantMap &header, const QList<QVariantMap> &items)
{
    // A direct call, since the loops below search for the buttons that it creates.
    QMetaObject::invokeMethod(dialog, "addChartNav", Qt::DirectConnection, Q_ARG(QVariantMap, header),
                              Q_ARG(QList<QVariantMap>, items));
    for (KLiteButton *button : dialog->findChildren<KLiteButton *>("globalOperationNavBtn#Map"))
        reportNavigationButton(button, FirstLevelElement, "type", button->property("title"));
    for (KLiteButton *button : navigationButtons(dialog, "^sliderOperationNavBtn#.*$")) {
        button->setProperty("{scene_second_cat_name}", button->property("title"));
        reportNavigationButton(button, SecondLevelElement, "type", button->property("root_title"));
    }
}

} // namespace

void requestCategoryBadges(QDialog *dialog)
{
    requestCategoryIcons(KContextBinder(dialog, [dialog](const CategoryIconMap &tags) {
        for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
            const QString path = tagIconPath(tag.value());
            // Tags other than hot and new have no icon and leave the category as it is: "hot"
            // gives ":/icons/tag_hot.svg", "sale" gives an empty path.
            if (!path.isEmpty()) {
                QMetaObject::invokeMethod(dialog, "setChartTypeCategoryBadge", Q_ARG(QString, tag.key()),
                                          Q_ARG(QIcon, QIcon(path)));
            }
        }
    }));
}

void startSceneNavigation(QDialog *dialog, QObject *command)
{
    IKTilboCoreLite *lite = tilboCoreLite();
    IKTilboActivityService *service = lite ? lite->activityService() : nullptr;
    if (!service)
        return;

    // The binder watches the dialog alone; the command can go earlier and so gets its own weak
    // pointer.
    const auto onActivities = [dialog, owner = QPointer(command)](const QList<tilbo::ActivityData> &activities) {
        if (owner)
            applySceneConfig(dialog, readSceneConfig(activities));
    };
    service->requestActivities(dialog, SceneActivityCode, KContextBinder(dialog, onActivities), 1, 0, {});
}

void buildMapNavigation(QDialog *dialog, QObject *command, const CategoryMap &categories)
{
    QString parentTitle;
    QList<QVariantMap> items;
    // Keeps the order of MapSceneKeys. If the store has china and world but not province, two
    // items result, in that order; parentTitle comes from the first entry that has one.
    for (const char *key : MapSceneKeys) {
        const QVariantMap entry = categories.value(key);
        if (entry.isEmpty())
            continue;
        if (parentTitle.isEmpty())
            parentTitle = entry["parent_title"].toString();
        items.append({{"title", entry["title"]}, {"type", key}});
    }
    // Also covers a store without map categories, since the title then stays empty.
    if (parentTitle.isEmpty())
        return;

    const QVariantMap header{{"title", parentTitle}, {"icon", themedIcon(":/icons/dschartmap.svg")}};
    const auto add = [dialog, owner = QPointer(command), header, items] {
        if (owner)
            addChartNavigation(dialog, header, items);
    };
    // Queued, so the dialog is changed from the event loop, after this function has returned. The
    // captures are copies because the locals are gone by then, and owner is tested at that time.
    QMetaObject::invokeMethod(dialog, add, Qt::QueuedConnection);
}

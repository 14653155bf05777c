#include "telemetry/reportfields.h"

#include "companions/iktilbocorelite.h"
#include "services/companions/companions.h"
#include "services/dialog/insertchartdialog.h"
#include "services/objects/ancestors.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/chartdisplaynames.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "zorbit/app.h"

#include <QDateTime>
#include <QDialog>

#include <algorithm>
#include <utility>

namespace {

constexpr char otherChartPage[] = "other_chart";

struct PagePath
{
    QString module;
    QString page;
    QString firstEntry;
};

struct ElementPath
{
    QString element;
    QString module;
};

PagePath splitReportPagePath(const QString &path)
{
    const QStringList parts = path.split('@');
    return {parts.value(0), parts.value(1), parts.value(2)};
}

ElementPath splitReportElementPath(const QString &path)
{
    const QStringList parts = path.split('@');
    return {parts.value(0), parts.value(1)};
}

PagePath dialogPagePath(QObject *widget)
{
    const auto *reporter = dialogPageReporterOf(widget);
    return reporter ? splitReportPagePath(reporter->pagePath()) : PagePath();
}

QString textProperty(const QObject *widget, const char *name)
{
    return widget ? widget->property(name).toString() : QString();
}

void insertIfAny(KReportFields &fields, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        fields.insert(key, value);
}

QString boolText(bool value)
{
    return value ? "true" : "false";
}

// The galleries are built on top of telemetry, which therefore knows them by name only.
// Every template of a list asks, so hidden pages are not searched.
bool showsView(const QObject *parent, const char *className)
{
    return std::ranges::any_of(parent->children(), [className](const QObject *child) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        return widget && widget->isVisible() && (widget->inherits(className) || showsView(widget, className));
    });
}

bool showsScenes(const KxChartDialogPageReporter &reporter)
{
    return showsView(reporter.dialog(), "KxChartSceneGalleryView");
}

// On the scene and map pages the categories are titles from the store, not keys of ours.
bool categoriesAreTitles(const KxChartDialogPageReporter &reporter)
{
    return showsScenes(reporter) || showsView(reporter.dialog(), "KxChartOperationGalleryView");
}

QString navigationOf(const KChartTypedReportInfo &info)
{
    if (reportPageName(info) == otherChartPage)
        return "scene";
    if (const QString own = textProperty(info.widget, "navigation"); !own.isEmpty())
        return own;
    if (const auto *reporter = dialogPageReporterOf(info.widget))
        return showsScenes(*reporter) ? "scene" : "type";
    return {};
}

QString firstCategoryName(const KChartTypedReportInfo &info)
{
    if (reportPageName(info) == otherChartPage)
        return otherChartPage;
    if (const QString own = textProperty(info.widget, "{first_cat_name}"); !own.isEmpty())
        return own;
    const auto *reporter = dialogPageReporterOf(info.widget);
    if (!reporter)
        return {};
    const QString &category = reporter->firstCategory();
    return categoriesAreTitles(*reporter) ? category : chartCategoryDisplayName(category, false);
}

QString secondCategoryName(const KChartTypedReportInfo &info)
{
    if (!info.record.id.isEmpty() && !info.record.chartType.isEmpty())
        return chartTypeDisplayName(info.record.chartType);
    const auto *reporter = dialogPageReporterOf(info.widget);
    if (!reporter)
        return {};
    const QString &category = reporter->secondCategory();
    return categoriesAreTitles(*reporter) ? category : chartTypeDisplayName(category);
}

QString resourceTypeOf(const KRecommendInfo &record)
{
    switch (record.type) {
    case KRecommendInfo::Chart:
        return "chart";
    case KRecommendInfo::DynamicChart:
        return "dychart";
    case KRecommendInfo::WebChart:
        return "webchart";
    }
    return QString("unknown_%1").arg(record.type);
}

QString zoneOf(const KRecommendInfo &record)
{
    if (record.zoneDefault)
        return "default";
    if (record.type == KRecommendInfo::DynamicChart)
        return "dychart";
    if (record.type == KRecommendInfo::WebChart)
        return "web";
    return record.isStoreTemplate ? "tilbo" : "free";
}

struct SplitFields
{
    KReportFields plain;
    QStringList placeholderNames;
};

SplitFields splitReportPlaceholders(const KReportFields &fields)
{
    SplitFields split;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        if (const auto name = placeholderName(field.key()))
            split.placeholderNames.append(*name);
        else
            split.plain.insert(field.key(), field.value());
    }
    return split;
}

struct GroupPlaceholder
{
    const char *key;
    KReportFields (*fields)(const KChartTypedReportInfo &);
};

// Where two groups give the same field, the later one wins.
constexpr GroupPlaceholder groupPlaceholders[] = {
    {"{common}", makeCommonReportParams},
    {"{resource}", makeResourceReportParams},
    {"{chart_category}",
     [](const KChartTypedReportInfo &info) -> KReportFields {
         return {{"first_cat_name", firstCategoryName(info)}, {"second_cat_name", secondCategoryName(info)}};
     }},
    {"{download_info}",
     [](const KChartTypedReportInfo &) -> KReportFields {
         return {{"{download_key}", {}}};
     }},
    {"{noxAsPrenox}",
     [](const KChartTypedReportInfo &info) -> KReportFields {
         return {{"pre_nox", widgetPageNox(info.widget)}};
     }},
};

} // namespace

QString reportEventTime()
{
    return QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
}

bool isReportedUserSignedIn()
{
    const IKTilboAccount *account = tilboAccount();
    return account && account->isLogin();
}

std::optional<QString> placeholderName(const QString &key)
{
    if (!key.startsWith('{') || !key.endsWith('}'))
        return std::nullopt;
    return key.mid(1, key.size() - 2);
}

QVariant readReportProperty(QObject *widget, const QString &name, const QVariant &fallback)
{
    if (!widget)
        return fallback;
    const QByteArray property = name.toUtf8();
    if (const QVariant own = widget->property(property); own.isValid())
        return own;
    const auto *dialog = nearest<QDialog>(widget);
    return dialog ? dialog->property(property) : fallback;
}

QString reportEntryId(const KChartTypedReportInfo &info)
{
    return readReportProperty(info.widget, "entry_id", {}).toString();
}

QString reportTrackId(const KChartTypedReportInfo &info)
{
    return readReportProperty(info.widget, "track_id", {}).toString();
}

QString reportPageName(const KChartTypedReportInfo &info)
{
    const QString page = splitReportPagePath(info.pagePath).page;
    return page.isEmpty() ? dialogPagePath(info.widget).page : page;
}

QString reportModuleName(const KChartTypedReportInfo &info)
{
    if (const QString module = splitReportElementPath(info.elementPath).module; !module.isEmpty())
        return module;
    return info.pagePath.isEmpty() ? dialogPagePath(info.widget).module : splitReportPagePath(info.pagePath).module;
}

QString formatNoxPath(const KChartTypedReportInfo &info)
{
    const QString page = reportPageName(info);
    if (page.isEmpty() || info.elementType.isEmpty())
        return {};

    const auto orZero = [](const QString &part) { return part.isEmpty() ? QString("0") : part; };
    return QString("tilbo_chart.%1.%2.%3[%4]")
        .arg(page, orZero(reportModuleName(info)), orZero(splitReportElementPath(info.elementPath).element),
             info.elementType);
}

QString widgetPageNox(QObject *widget)
{
    return formatNoxPath({makePageReportInfo(widget, {}), "page"});
}

KReportFields makeCommonReportParams(const KChartTypedReportInfo &info)
{
    const QString nox = formatNoxPath(info);
    if (nox.isEmpty())
        return {};

    const QString firstEntry = splitReportPagePath(info.pagePath).firstEntry;
    KReportFields fields = {
        {"component", zorbit::appName()},
        {"func", "tilbo_chart"},
        {"is_login", boolText(isReportedUserSignedIn())},
        {"event_time", reportEventTime()},
        {"func_version", chartReportVersion},
        {"first_entry", firstEntry.isEmpty() ? dialogEntrance(info.widget) : firstEntry},
        {"element_type", info.elementType},
        {"page_name", reportPageName(info)},
        {"navigation", navigationOf(info)},
        {"nox", nox},
    };
    insertIfAny(fields, "module_name", reportModuleName(info));
    insertIfAny(fields, "element_name", splitReportElementPath(info.elementPath).element);
    insertIfAny(fields, "pre_nox", dialogPageReporterValue(info.widget));
    insertIfAny(fields, "entry_id", reportEntryId(info));
    insertIfAny(fields, "track_id", reportTrackId(info));
    return fields;
}

KReportFields makeResourceReportParams(const KChartTypedReportInfo &info)
{
    const KRecommendInfo &record = info.record;
    if (record.id.isEmpty())
        return {};

    KReportFields fields = {
        {"resource_id", record.id},     {"resource_name", record.name},
        {"resource_uuid", record.uuid}, {"resource_type", resourceTypeOf(record)},
        {"policy", record.policy},      {"file_type", QString::number(record.fileType)},
        {"zone", zoneOf(record)},
    };
    insertIfAny(fields, "recommend_id", record.recommendId);
    return fields;
}

QString resolveReportPlaceholder(const QString &name, const KChartTypedReportInfo &info)
{
    if (name == "first_cat_name")
        return firstCategoryName(info);
    if (name == "second_cat_name")
        return secondCategoryName(info);
    if (name == "navigation_status" && info.widget)
        return info.widget->property("isExpand").toBool() ? "unfold" : "fold";
    if (name == "download_key")
        return info.record.downloadKey;
    if (name == "nox")
        return formatNoxPath(info);
    if (name == "pre_nox")
        return dialogPageReporterValue(info.widget);

    auto *state = KxOnlineChartStyleControll::instance();
    if (name == "is_doctype")
        return boolText(state && state->isUseDocTheme());
    if (name == "view" && state)
        return QString::number(state->viewColumn());
    return {};
}

KReportFields expandReportParams(const KReportFields &fields, const KChartTypedReportInfo &info)
{
    KReportFields expanded = fields;
    for (const GroupPlaceholder &group : groupPlaceholders) {
        if (expanded.remove(group.key))
            expanded.insert(group.fields(info));
    }

    SplitFields split = splitReportPlaceholders(expanded);
    for (const QString &name : std::as_const(split.placeholderNames))
        insertIfAny(split.plain, name, resolveReportPlaceholder(name, info));
    return split.plain;
}

#include "standin/host/document/content.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace standin {
namespace {

const QStringList AppNames = {"orv", "qel", "vyx"};
const QStringList StoryNames = {"body", "header", "footer", "notes"};
constexpr int MaxCoordinate = 10'000'000;

struct Malformed
{
    QString reason;
};

void require(bool condition, const QString &reason)
{
    if (!condition)
        throw Malformed{reason};
}

/// A member that may be missing, but not of another type.
QJsonValue member(const QJsonObject &json, const QString &key, QJsonValue::Type type)
{
    const QJsonValue value = json[key];
    require(value.isUndefined() || value.type() == type, QString("\"%1\" is of the wrong type").arg(key));
    return value;
}

QString textOf(const QJsonObject &json, const QString &key, const QString &fallback = {})
{
    return member(json, key, QJsonValue::String).toString(fallback);
}

QJsonArray listOf(const QJsonObject &json, const QString &key)
{
    return member(json, key, QJsonValue::Array).toArray();
}

int wholeNumber(const QJsonValue &value)
{
    const int number = value.toInt(-1);
    require(number >= 0 && number <= MaxCoordinate, "a number is missing or out of range");
    return number;
}

QRect readRect(const QJsonArray &json)
{
    require(json.size() == 4, "a rectangle needs four numbers");
    return {wholeNumber(json[0]), wholeNumber(json[1]), wholeNumber(json[2]), wholeNumber(json[3])};
}

QJsonArray toJson(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Shape readShape(const QJsonObject &json)
{
    Shape shape;
    shape.id = json.contains("id") ? wholeNumber(json["id"]) : 0;
    shape.geometry = readRect(listOf(json, "geometry"));
    if (json.contains("chart")) {
        shape.chart = charts::Chart::fromJson(json["chart"].toObject());
        require(shape.chart.has_value(), "a chart is malformed");
    }
    shape.text = textOf(json, "text");
    shape.description = textOf(json, "description");
    const int story = StoryNames.indexOf(textOf(json, "story", StoryNames.first()));
    require(story >= 0, "a shape's \"story\" is unknown");
    shape.story = Story(story);
    shape.onlineStylePath = textOf(json, "onlineStylePath");
    shape.overridesTheme = member(json, "overridesTheme", QJsonValue::Bool).toBool();
    shape.styleMarker = member(json, "styleMarker", QJsonValue::Double).toInt();
    shape.serviceOptions = member(json, "serviceOptions", QJsonValue::Object).toObject().toVariantMap();
    return shape;
}

QJsonObject toJson(const Shape &shape)
{
    QJsonObject json{{"id", shape.id},
                     {"geometry", toJson(shape.geometry)},
                     {"description", shape.description},
                     {"story", StoryNames[int(shape.story)]}};
    if (!shape.chart) {
        json["text"] = shape.text;
        return json;
    }
    json["chart"] = shape.chart->toJson();
    json["onlineStylePath"] = shape.onlineStylePath;
    json["overridesTheme"] = shape.overridesTheme;
    json["styleMarker"] = shape.styleMarker;
    json["serviceOptions"] = QJsonObject::fromVariantMap(shape.serviceOptions);
    return json;
}

Page readPage(const QJsonValue &value)
{
    require(value.isObject(), "a page is not an object");
    const QJsonObject json = value.toObject();
    Page page;
    page.name = textOf(json, "name");
    for (const QJsonValue row : listOf(json, "cells")) {
        require(row.isArray(), "a row of cells is not a list");
        page.cells.append(row.toVariant().toStringList());
    }
    for (const QJsonValue shape : listOf(json, "shapes"))
        page.shapes.append(readShape(shape.toObject()));
    page.hidden = member(json, "hidden", QJsonValue::Bool).toBool();
    page.locked = member(json, "locked", QJsonValue::Bool).toBool();
    return page;
}

QJsonObject toJson(const Page &page)
{
    QJsonArray cells;
    for (const QStringList &row : page.cells)
        cells.append(QJsonArray::fromStringList(row));
    QJsonArray shapes;
    for (const Shape &shape : page.shapes)
        shapes.append(toJson(shape));
    return {
        {"name", page.name}, {"cells", cells}, {"shapes", shapes}, {"hidden", page.hidden}, {"locked", page.locked}};
}

Theme readTheme(const QJsonObject &json)
{
    Theme theme;
    if (json.contains("colors")) {
        theme.colors.clear();
        for (const QJsonValue color : listOf(json, "colors")) {
            require(QColor::isValidColor(color.toString()), "a theme colour is invalid");
            theme.colors.append(QColor(color.toString()));
        }
        require(theme.colors.size() == Theme::ColorCount, "a theme needs twelve colours");
    }
    theme.fontScheme = textOf(json, "fontScheme", theme.fontScheme);
    theme.headingFont = textOf(json, "headingFont", theme.headingFont);
    theme.bodyFont = textOf(json, "bodyFont", theme.bodyFont);
    theme.eastAsianFont = textOf(json, "eastAsianFont", theme.eastAsianFont);
    return theme;
}

QJsonObject toJson(const Theme &theme)
{
    QJsonArray colors;
    for (const QColor &color : theme.colors)
        colors.append(color.name());
    return {{"colors", colors},
            {"fontScheme", theme.fontScheme},
            {"headingFont", theme.headingFont},
            {"bodyFont", theme.bodyFont},
            {"eastAsianFont", theme.eastAsianFont}};
}

std::optional<TemplateIdentity> readTemplateIdentity(const QJsonValue &value)
{
    if (value.isUndefined())
        return std::nullopt;
    require(value.isObject(), "\"madeFrom\" is of the wrong type");
    const QJsonObject json = value.toObject();
    return TemplateIdentity{textOf(json, "resource_uuid"),
                            qint64(member(json, "preview_id", QJsonValue::Double).toDouble())};
}

QJsonObject toJson(const TemplateIdentity &identity)
{
    return {{"resource_uuid", identity.resourceUuid}, {"preview_id", identity.previewId}};
}

Selection readSelection(const QJsonObject &json)
{
    Selection selection;
    selection.page = json.contains("page") ? wholeNumber(json["page"]) : 0;
    for (const QJsonValue id : listOf(json, "shapes"))
        selection.shapeIds.append(wholeNumber(id));
    if (json.contains("cells"))
        selection.cells = readRect(listOf(json, "cells"));
    return selection;
}

QJsonObject toJson(const Selection &selection)
{
    QJsonArray ids;
    for (int id : selection.shapeIds)
        ids.append(id);
    return {{"page", selection.page}, {"shapes", ids}, {"cells", toJson(selection.cells)}};
}

void checkReferences(const Content &content)
{
    require(!content.pages.isEmpty(), "there are no pages");
    require(content.app != AppKind::WordProcessor || content.pages.size() == 1, "a text document has one page");
    require(content.selection.page < content.pages.size(), "the selected page does not exist");

    QHash<int, int> pageOfShape;
    for (int page = 0; page < content.pages.size(); ++page) {
        for (const Shape &shape : content.pages[page].shapes) {
            require(shape.id == 0 || !pageOfShape.contains(shape.id), "two shapes have the same id");
            pageOfShape.insert(shape.id, page);
        }
    }
    pageOfShape.remove(0); // Stands for shapes that are still to be numbered, which nothing can refer to.
    for (int id : content.selection.shapeIds)
        require(pageOfShape.value(id, -1) == content.selection.page, "a selected shape is not on the selected page");
}

Content readContent(const QByteArray &text)
{
    QJsonParseError parsing;
    const QJsonObject json = QJsonDocument::fromJson(text, &parsing).object();
    require(parsing.error == QJsonParseError::NoError, parsing.errorString());
    const auto app = appKindFromName(textOf(json, "app"));
    require(app.has_value(), "\"app\" must be orv, qel or vyx");

    Content content;
    content.app = *app;
    content.title = textOf(json, "title");
    content.theme = readTheme(member(json, "theme", QJsonValue::Object).toObject());
    content.madeFrom = readTemplateIdentity(json["madeFrom"]);
    for (const QJsonValue page : listOf(json, "pages"))
        content.pages.append(readPage(page));
    content.selection = readSelection(member(json, "selection", QJsonValue::Object).toObject());
    checkReferences(content);
    return content;
}

} // namespace

QString appKindName(AppKind app)
{
    return AppNames[int(app)];
}

std::optional<AppKind> appKindFromName(const QString &name)
{
    const int index = AppNames.indexOf(name);
    return index < 0 ? std::nullopt : std::optional(AppKind(index));
}

std::optional<Content> loadContent(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    try {
        return readContent(file.readAll());
    } catch (const Malformed &malformed) {
        *error = QString("%1 is not a valid document: %2").arg(path, malformed.reason);
        return std::nullopt;
    }
}

bool saveContent(const Content &content, const QString &path, QString *error)
{
    QJsonArray pages;
    for (const Page &page : content.pages)
        pages.append(toJson(page));
    QJsonObject json{{"app", appKindName(content.app)},
                     {"title", content.title},
                     {"theme", toJson(content.theme)},
                     {"pages", pages},
                     {"selection", toJson(content.selection)}};
    if (content.madeFrom)
        json["madeFrom"] = toJson(*content.madeFrom);

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(json).toJson()) >= 0 && file.commit())
        return true;
    *error = QString("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace standin

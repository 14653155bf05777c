#pragma once

#include "standin/charts/chart.h"

#include <QColor>
#include <QRect>
#include <QVector>

#include <optional>

namespace standin {

enum class AppKind { WordProcessor, Spreadsheet, Presentation };

/// "orv", "qel" or "vyx".
QString appKindName(AppKind app);
std::optional<AppKind> appKindFromName(const QString &name);

/// Shapes are placed in page units, which are pixels at full size. A sheet's cell A1 starts at the origin.
constexpr QSize CellSize(96, 26);
constexpr QSize SlideSize(960, 540);
constexpr int TextPageWidth = 794;
constexpr int TextPageMargin = 72;

/// The part of a text document that a shape is anchored in.
enum class Story { Body, Header, Footer, Notes };

/// A chart of any kind, or else a text box.
struct Shape
{
    int id = 0; ///< Unique in the document. The document numbers the shapes that come with 0.
    QRect geometry;
    std::optional<charts::Chart> chart;
    QString text;        ///< What a text box says.
    QString description; ///< The alternative text.
    Story story = Story::Body;

    QString onlineStylePath; ///< The template file that the chart was last styled from.
    bool overridesTheme = false;
    int styleMarker = 0;        ///< Not 0 when the style number was written by hand.
    QVariantMap serviceOptions; ///< What the chart service keeps with a dynamic chart: "border", "aggregate".

    bool operator==(const Shape &) const = default;

    bool isChart(charts::Kind kind) const { return chart && chart->kind == kind; }
};

/// Rows of cell texts. Rows may differ in length.
using Cells = QVector<QStringList>;

/// A sheet, a slide, or the whole of a text document.
struct Page
{
    QString name; ///< The sheet's tab, the slide's title, the text's heading.
    Cells cells;  ///< Sheets only.
    QVector<Shape> shapes;
    bool hidden = false;
    bool locked = false;

    bool operator==(const Page &) const = default;

    /// Empty outside the filled area.
    QString cell(int row, int column) const { return cells.value(row).value(column); }
};

struct Theme
{
    /// Two pairs of a dark and a light colour, six accents, and two colours for links.
    QList<QColor> colors = {0x1f2633, 0xffffff, 0x44506a, 0xeef1f6, 0x2f6fed, 0xf5923e,
                            0x27b08b, 0xf2c037, 0x8a63e8, 0xe8566d, 0x1a5fd0, 0x7a4fd0};
    QString fontScheme = "Harbour";
    QString headingFont = "DejaVu Sans";
    QString bodyFont = "DejaVu Sans";
    QString eastAsianFont = "Noto Sans CJK SC";

    static constexpr int ColorCount = 12;

    bool operator==(const Theme &) const = default;

    /// The six accents among twelve colours.
    static QList<QColor> accentsOf(const QList<QColor> &colors) { return colors.mid(4, 6); }
    QList<QColor> accents() const { return accentsOf(colors); }
};

/// Shapes of the current page or, when there are none, cells of the current sheet.
struct Selection
{
    int page = 0;
    QVector<int> shapeIds;
    QRect cells; ///< x is the column and y the row, both from 0.

    bool operator==(const Selection &) const = default;
};

/// How the store names the document template that a document was made from. Either part may be empty or 0; the
/// store knows the document when one of them is set.
struct TemplateIdentity
{
    QString resourceUuid;
    qint64 previewId = 0;

    bool operator==(const TemplateIdentity &) const = default;
};

/// Everything that a document file holds.
struct Content
{
    AppKind app = AppKind::Spreadsheet;
    QString title;
    Theme theme;
    /// Only in a document made from one of the store's document templates.
    std::optional<TemplateIdentity> madeFrom;
    QVector<Page> pages; ///< At least one; exactly one in a text document.
    Selection selection;

    bool operator==(const Content &) const = default;
};

/// A few pages of mixed charts, with one ordinary chart selected.
Content sampleContent(AppKind app);

/// Nothing for a file that cannot be read or is malformed; error then says why, in one line.
std::optional<Content> loadContent(const QString &path, QString *error);
/// Replaces the file whole or not at all.
bool saveContent(const Content &content, const QString &path, QString *error);

} // namespace standin

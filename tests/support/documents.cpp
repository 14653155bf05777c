#include "support/documents.h"

#include "standin/charts/samples.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace standin;

Shape chartShape(const char *type)
{
    Shape shape;
    shape.geometry = QRect(40, 160, 320, 200);
    shape.chart = charts::sampleChart(charts::chartTypeCode(type));
    return shape;
}

Content contentWithColumns(const QString &app, const QVector<int> &counts)
{
    Content content;
    content.app = appKindFromName(app).value();
    int lastId = 0;
    for (int count : counts) {
        if (content.pages.isEmpty() || content.app != AppKind::WordProcessor)
            content.pages.append(Page{QString("Page %1").arg(content.pages.size() + 1), {}, {}});
        QVector<Shape> shapes = {chartShape("normal-line"), chartShape()};
        shapes[1].chart.reset();
        shapes.insert(2, count, chartShape());
        int row = content.pages.last().shapes.size();
        for (Shape &shape : shapes) {
            shape.id = ++lastId;
            shape.geometry.translate(0, row++ * shape.geometry.height());
        }
        if (count > 0 && content.selection.shapeIds.isEmpty())
            content.selection = {content.pages.size() - 1, {shapes[2].id}, {}};
        content.pages.last().shapes += shapes;
    }
    return content;
}

int firstShapeOf(const Document &document, std::optional<charts::Kind> kind)
{
    for (const Page &page : document.pages()) {
        for (const Shape &shape : page.shapes) {
            if (kind ? shape.isChart(*kind) : !shape.chart)
                return shape.id;
        }
    }
    return 0;
}

charts::ChartTemplate darkTemplate(const char *type, charts::Kind kind)
{
    charts::ChartTemplate dark;
    dark.id = 7;
    dark.kind = kind;
    dark.type = charts::chartTypeCode(type);
    dark.look.background = QColor(0x141a2b);
    dark.look.text = QColor(0xe9edf6);
    dark.look.palette = {0x00d5c8, 0xff5fa2, 0xffd84d};
    return dark;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return path;
}

/*
 * Gives one input to each reply parser and then writes it over the selected shape's description,
 * where the chart tag is kept. parse() checks that a rejected reply leaves its result empty.
 * writeTagOver() works in a transaction that it rolls back, so each write starts from the same
 * document.
 */
#include "fuzz/replytarget.h"

#include "services/document/applyresource.h"
#include "services/document/selectedshapetag.h"
#include "services/store/floorparsers.h"
#include "services/store/listparsers.h"
#include "standin/host/document/document.h"

/// A reply is cached when its parser accepts it, and one that is rejected must not be shown in part.
template<typename Result, typename Parser>
static void parse(const Parser &parser)
{
    Result result;
    const bool accepted = parser(result);
    EXPECT_TRUE(accepted || result.isEmpty());
}

void ReplyTarget::run(const QByteArray &input)
{
    int total = 0;
    parse<QList<KRecommendInfo>>([&](auto &out) { return parseChartList("normal-pie", "1", input, out, total); });
    parse<QList<KRecommendInfo>>([&](auto &out) { return parseChartStyleRecommend("normal-pie", input, out); });
    parse<CategoryMap>([&](auto &out) { return parseCategoryFloor(false, input, out); });
    parse<CategoryMap>([&](auto &out) { return parseCategoryFloor(true, input, out); });
    parse<QList<KSceneNaviItem>>([&](auto &out) { return parseActivityFloors("scenes", input, out); });
    parse<ChartTagList>([&](auto &out) { return parseChartTags(input, out); });
    parse<CategoryIconMap>([&](auto &out) { return parseCategoryIcons(input, out); });

    writeTagOver(QString::fromUtf8(input));
    // A tag is stored as the hex digits of its JSON. In this form an input such as {} arrives as
    // "7b7d" and is read as JSON, which the raw text would hardly ever be.
    writeTagOver(input.toHex());
}

void ReplyTarget::writeTagOver(const QString &description)
{
    standin::Document &document = m_host.document();
    const auto describe = [&](standin::Shape &shape) { shape.description = description; };
    ASSERT_TRUE(document.beginTransaction() && document.editShape(document.selectedShape()->id, describe));

    QJsonObject tag = selectedShapeTag();
    setChartShapeTag("chartResId", "7");
    // A description that is not empty and yields no tag is the user's own and must stay. An empty
    // one may receive a tag.
    if (tag.isEmpty() && !description.isEmpty()) {
        EXPECT_EQ(document.selectedShape()->description, description) << "the user's own text is lost";
    } else {
        // Adds the key if it was missing, so the comparison holds for new and for existing tags:
        // all other keys must have survived.
        tag["chartResId"] = "7";
        EXPECT_EQ(selectedShapeTag().keys(), tag.keys());
        EXPECT_EQ(chartShapeTag("chartResId"), "7");
    }
    document.rollbackTransaction();
}

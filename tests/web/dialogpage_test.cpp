#include "dizaver/klitetoastwidget.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/insertchart.h"
#include "support/testhost.h"
#include "support/wait.h"
#include "support/webpage.h"
#include "web/jsapi/kctwebviewjsapibase.h"
#include "web/views/kxonlinechartdialogview.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QUrlQuery>

#include <gmock/gmock.h>

#include <climits>

using testing::Contains;
using testing::IsEmpty;

namespace {

/// The Insert Chart dialog, on the user's recent charts.
class DialogPage : public testing::Test
{
protected:
    DialogPage() { clickNamed(dialog, "globalNavBtn#User"); }

    KxOnlineChartDialogView *view(const char *name) const { return dialog->findChild<KxOnlineChartDialogView *>(name); }
    QVariantMap result(const QString &method, const QVariantMap &arguments = {}) const
    {
        return page.call(method, arguments).value("result").toMap();
    }
    QWidget *preview() const { return dialog->findChild<QWidget *>("ChartTypeJsPreview"); }
    QStringList previewTexts() const
    {
        QStringList texts;
        for (const QLabel *label : preview()->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    TestHost host{{.user = "ann", .store = true}};
    const QPointer<QDialog> dialog = openInsertChart(host);
    const WebPage page{view("plotbay_recent")};
};

TEST_F(DialogPage, EachPageLoadsOnceWhenItIsFirstShownAndKnowsWhereTheUserCameFrom)
{
    const auto query = [this](const char *name) { return QUrlQuery(QUrl(view(name)->url())); };
    const QWidget *themeBox = dialog->findChild<QWidget *>("user_apply_theme");
    EXPECT_EQ(query("plotbay_recent").queryItemValue("version"), "chart19");
    EXPECT_EQ(query("plotbay_recent").queryItemValue("entrance"), "insol");
    EXPECT_EQ(query("plotbay_recent").queryItemValue("upperEntrySource"), "insert_chart_icon");
    EXPECT_TRUE(query("plotbay_recent").queryItemValue("preNox").contains("chartwins_classpage"));
    EXPECT_FALSE(view("plotbay_collect")->isLoaded());
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));
    page.listen("notifyDisplay");

    EXPECT_TRUE(result("triggerAction", {{"action", "goto_collection"}})["isOk"].toBool());
    EXPECT_TRUE(view("plotbay_collect")->isVisible());
    EXPECT_TRUE(themeBox->isVisible());
    EXPECT_TRUE(query("plotbay_collect").hasQueryItem("upperEntrySource"));
    EXPECT_FALSE(query("plotbay_collect").hasQueryItem("preNox"));

    clickNamed(dialog, "userTab#recent");
    EXPECT_EQ(page.nextText("notifyDisplay"), "") << "a reloaded page would have lost the listener";
    clickNamed(dialog, "globalNavBtn#pie");
    EXPECT_TRUE(themeBox->isHidden());

    page.run(WebPage::callScript("closeWindow"));
    EXPECT_TRUE(waitUntil([this] { return !dialog; }));
}

TEST_F(DialogPage, AFavouriteIsInsertedFromThePreviewAndIsThenRecent)
{
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));
    page.evaluate("store.setCollected({id: 1003}, true)");
    clickNamed(dialog, "userTab#collection");
    ASSERT_TRUE(WebPage(view("plotbay_collect")).click(".card[data-id='1003'] .preview"));
    clickNamed(dialog, "use_btn@operate");
    ASSERT_TRUE(waitUntil([this] { return !dialog; }));
    EXPECT_EQ(host.document().undoStack().count(), 1);

    const QPointer next = openInsertChart(host);
    clickNamed(next, "globalNavBtn#User");
    ASSERT_TRUE(WebPage(next->findChild<QWidget *>("plotbay_recent")).click(".card[data-id='1003'] .use"));
    ASSERT_TRUE(waitUntil([&] { return !next; }));
    EXPECT_EQ(host.document().undoStack().count(), 2);
}

TEST_F(DialogPage, ThePreviewTakesItsTitleFromTagsAndRelaysItsButtons)
{
    const auto tag = [](const char *name) { return QVariant(QVariantMap{{"name", name}}); };
    QVariantMap item{{"id", "7"},
                     {"gif_big_url", host.storeUrl() + "/avatar/ann.png"},
                     {"tags", QVariantList{tag("pie!"), tag("seasonal"), tag("stacked-bar"), tag("line")}},
                     {"category_names", "Reports"},
                     {"chart_name", "Seven"},
                     {"hasNext", true}};
    for (const char *function : {"onPreviewNext", "onPreviewHide"})
        page.listen(function);
    const QVariantMap ok{{"callstatus", "ok"}, {"errormsg", ""}, {"result", QVariantMap()}};
    EXPECT_EQ(page.call("showPreview", item), ok);
    EXPECT_THAT(previewTexts(), Contains("Chart · Stacked Bar"));

    standin::Environment::setSetting("switches/OnlineChartTypeByTags", false);
    item["id"] = "8";
    page.call("showPreview", item);
    EXPECT_THAT(previewTexts(), Contains("Chart · Reports"));
    clickNamed(preview(), "next@operate");
    EXPECT_EQ(page.nextJson("onPreviewNext"), item);

    // Without a category the chart's own name titles it; the star shows what the page says and is passed on.
    item.remove("category_names");
    item.insert({{"hasPrev", true}, {"hasCollect", true}, {"isCollected", true}});
    for (const char *function : {"onPreviewPrev", "onPreviewCollect"})
        page.listen(function);
    page.call("showPreview", item);
    EXPECT_THAT(previewTexts(), Contains("Chart · Seven"));
    clickNamed(preview(), "previous@operate");
    EXPECT_EQ(page.nextJson("onPreviewPrev"), item);
    const auto *star = preview()->findChild<QAbstractButton *>("collect@operate");
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(star->text(), "Favourited");
    clickNamed(preview(), "collect@operate");
    EXPECT_EQ(page.nextJson("onPreviewCollect"), item);

    page.listen("notifyDisplay");
    page.call("hidePreview");
    EXPECT_EQ(page.nextJson("onPreviewHide"), item);
    EXPECT_TRUE(view("plotbay_recent")->isVisible());
    EXPECT_THAT(page.takeTexts("notifyDisplay"), IsEmpty());
}

TEST_F(DialogPage, RefusesIncompleteCallsAndShowsToasts)
{
    const struct
    {
        const char *method;
        QVariantMap arguments;
        const char *reason;
    } refusals[] = {
        {"showPreview", {{"url", "u"}, {"chart_name", "n"}}, "no id"},
        {"showPreview", {{"id", 1}, {"chart_name", "n"}}, "no url"},
        {"showPreview", {{"id", 1}, {"url", "u"}}, "no name"},
        {"showToast", {}, "no text"},
        {"showToast", {{"text", "t"}, {"iconType", "odd"}}, "iconType invalid"},
        {"showToast", {{"text", "t"}, {"linkText", "l"}}, "linkAction invalid"},
    };
    for (const auto &[method, arguments, reason] : refusals) {
        const QVariantMap error{{"callstatus", "error"}, {"errormsg", QString("input json invalid. %1.").arg(reason)}};
        EXPECT_EQ(page.call(method, arguments), error);
    }
    EXPECT_EQ(preview(), nullptr);

    page.listen("onLink");
    page.call("showToast", {{"text", "t"}, {"linkText", "l"}, {"linkAction", "onLink"}, {"messageType", "warning"}});
    const auto *toast = dialog->findChild<KLiteToastWidget *>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageType(), KLiteToastWidget::MessageType::Warning);
    toast->findChild<QAbstractButton *>()->click();
    EXPECT_EQ(page.nextText("onLink"), "");
    page.call("showToast", {{"text", "t"}, {"linkText", "l"}, {"linkAction", "onLink"}, {"messageType", "info"}});
    EXPECT_EQ(dialog->findChildren<KLiteToastWidget *>().last()->messageType(), KLiteToastWidget::MessageType::Info);
}

TEST_F(DialogPage, TheLoadTimesOfThisPageAndTheGalleryMakeOneRecord)
{
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));
    page.call("onJsHandlerCallLivePreviewData", {{"from", "chartwins"}});
    page.call("uploadTimeInfo", {{"from", "chartwins"}, {"first_preview_response_time", 200}});

    // The record waits for the gallery's first painted template.
    clickNamed(dialog, "globalNavBtn#pie");
    ASSERT_TRUE(waitUntil([this] { return !host.events("tilbo_chart_upload").isEmpty(); }));
    const QHash<QString, QString> fields = host.events("tilbo_chart_upload").first().fields;
    EXPECT_EQ(fields["from"], "chartwins");
    // The page's browser counts from the load of its page.
    EXPECT_GT(fields["show_time"].toLongLong(), 200);
    EXPECT_LT(fields["show_time"].toLongLong(), 200 + 120'000);
}

TEST_F(DialogPage, TellsThePageAboutTheDialog)
{
    EXPECT_EQ(page.call("getCategoryTitle")["result"].toString(), "My Charts");
    EXPECT_EQ(result("getDialogSize"), (QVariantMap{{"width", dialog->width()}, {"height", dialog->height()}}));
    EXPECT_EQ(result("getViewColumn"), (QVariantMap{{"value", 4}, {"isDefault", true}}));
    EXPECT_FALSE(result("triggerAction", {{"action", "Close_Dialog"}})["isOk"].toBool());
    page.call("setUseDocTheme", {{"value", true}});
    EXPECT_TRUE(result("getUseDocTheme")["value"].toBool());
    EXPECT_TRUE(dialog->findChild<QAbstractButton *>("user_apply_theme")->isChecked());
    page.call("setUseDocTheme", {{"value", false}});
    EXPECT_FALSE(result("getUseDocTheme")["value"].toBool());
    EXPECT_FALSE(dialog->findChild<QAbstractButton *>("user_apply_theme")->isChecked());

    // The spreadsheet's pages insert from the cells, which a text box is not.
    auto *api = qobject_cast<KCTWebViewJsApiBase *>(view("plotbay_recent")->getJsApi());
    EXPECT_TRUE(api->isDataSourceValid());
    host.document().selectShapes({host.document().insertShape({})});
    EXPECT_FALSE(api->isDataSourceValid());

    delete dialog->findChild<QWidget *>("GlobalNavigation");
    EXPECT_EQ(page.call("getCategoryTitle"),
              (QVariantMap{{"callstatus", "error"}, {"errormsg", "no specified navigation."}}));

    const auto itemSize = [this](int width, int space) {
        const QVariantMap size = result("calcItemSize", {{"width", width}, {"space", space}});
        return QSize(size["width"].toInt(), size["height"].toInt());
    };
    EXPECT_EQ(itemSize(1000, 10), QSize(242, 135));
    EXPECT_EQ(itemSize(400, 10), QSize(126, 70)) << "never fewer than three columns";
    EXPECT_EQ(itemSize(0, 10), QSize(-6, -3));
    EXPECT_EQ(itemSize(1000, -175), QSize());
    EXPECT_EQ(itemSize(1000, INT_MIN), QSize());
    EXPECT_FALSE(itemSize(INT_MIN, INT_MAX).isValid());
    dialog->resize(1475, 700);
    EXPECT_EQ(itemSize(1000, 10), QSize(242, 135));
    dialog->resize(1476, 700);
    EXPECT_EQ(itemSize(1000, 10), QSize(326, 182)) << "a wide dialog has larger items";
    EXPECT_EQ(itemSize(1240, 10), QSize(302, 169));

    KxOnlineChartStyleControll::instance()->toggleViewOption();
    EXPECT_EQ(result("getViewColumn"), (QVariantMap{{"value", 3}, {"isDefault", false}}));
    EXPECT_EQ(itemSize(1240, 10), QSize(406, 227));
}

} // namespace

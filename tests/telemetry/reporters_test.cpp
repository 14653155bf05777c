#include "dizaver/kccsettings.h"
#include "dizaver/klitebutton.h"
#include "services/objects/keventfilter.h"
#include "standin/charts/charttype.h"
#include "telemetry/eventmatchers.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "telemetry/kxchartdialogresourcebuttonclickreporter.h"
#include "widgets/controls/kxliteradiogroup.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

TEST(ButtonReporter, FollowsTheButtonsPropertiesAndConsumesNothing)
{
    TestHost host;
    const QString display = "display p.m.el[button]", hover = "hover p.m.el[button]", click = "click p.m.el[button]";
    const struct
    {
        QVariantMap properties;
        QStringList byMouse;
        QStringList byKeyboard;
    } cases[] = {
        {{}, {display, click}, {}},
        {{{"dchover", true}}, {display, hover, click}, {}},
        {{{"{view}", ""}}, {display, click}, {click}},
        {{{"{view}", ""}, {"ignorToken", true}}, {display, click}, {}},
        {{{"{view}", ""}, {"dchover", true}, {"noxIgnore", true}}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.properties.keys().join(' ')));
        QWidget window;
        window.resize(200, 200);
        QPushButton button(&window);
        button.move(100, 100);
        button.setObjectName("el@m");
        for (const QString &name : c.properties.keys())
            button.setProperty(qPrintable(name), c.properties[name]);
        KxChartDialogButtonReporter::install({}, &button, "@p");
        const QSignalSpy clicks(&button, &QPushButton::clicked);

        takeTrail(host);
        window.show();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &enter);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(takeTrail(host), c.byMouse);
        QTest::keyClick(&button, Qt::Key_Space);
        EXPECT_EQ(takeTrail(host), c.byKeyboard);
        EXPECT_EQ(clicks.size(), 2);
    }
}

TEST(ButtonReporter, TakesTheClicksOfAGroupOrALinkFromTheirSignals)
{
    TestHost host;
    KxLiteRadioGroup group;
    group.addItem("All", 0);
    group.addItem("Free", 1);
    QLabel link("<a href=\"more\">More</a>");
    for (QObject *widget : std::initializer_list<QObject *>{&group, &link}) {
        widget->setObjectName("el@m");
        widget->setProperty("{view}", "");
        KxChartDialogButtonReporter::install({}, widget, "@p");
    }

    takeTrail(host);
    group.setCurrentIndex(1);
    emit link.linkActivated("more");
    EXPECT_EQ(takeTrail(host), (QStringList{"click p.m.el[button]", "click p.m.el[button]"}));
}

TEST(ButtonReporter, ForATemplateReportsClicksOnlyAndGoesWithItsButton)
{
    TestHost host;
    KRecommendInfo record;
    record.id = "7";
    auto button = std::make_unique<QPushButton>();
    button->setProperty("{view}", "");
    button->installEventFilter(new KxChartDialogResourceButtonClickReporter("use", record, button.get(), "@p"));

    takeTrail(host);
    button->show();
    QTest::mouseClick(button.get(), Qt::LeftButton);
    drainEvents();
    ASSERT_EQ(host.events().size(), 1);
    EXPECT_EQ(host.events().first().fields["resource_id"], "7");
    EXPECT_EQ(takeTrail(host), QStringList{"click p.0.use[button]"});

    button->click();
    button.reset();
    EXPECT_EQ(takeTrail(host), QStringList());
}

TEST(Reporters, ReportWhatTheyWatchAndLetItThrough)
{
    TestHost host;
    QList<QEvent::Type> arrived;
    QDialog dialog;
    dialog.setProperty("charttype", 1);
    dialog.setProperty("dchover", true);

    // The filter that was installed first is asked last.
    new KEventFilter(&dialog, [&arrived](QObject *, QEvent *event) {
        arrived << event->type();
        return true;
    });
    installDialogPageReporter(&dialog);
    dialog.installEventFilter(new KxChartPageReporter(&dialog, "@p"));
    KxChartDialogButtonReporter::install("any", &dialog, "@p");
    dialog.installEventFilter(new KxChartDialogResourceButtonClickReporter("use", {}, &dialog, "@p"));

    const std::pair<QEvent::Type, QStringList> cases[] = {
        {QEvent::Show, {"display p.0.any[button]", "display p.0.0[page]"}},
        {QEvent::Enter, {"hover p.0.any[button]"}},
        {QEvent::MouseButtonRelease, {"click p.0.use[button]", "click p.0.any[button]"}},
        {QEvent::Hide, {"stay p.0.0[page]", "stay chartwins_classpage.0.0[page]"}},
    };
    takeTrail(host);
    for (const auto &[type, trail] : cases) {
        QMouseEvent event(type, {}, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(&dialog, &event);
        EXPECT_EQ(takeTrail(host), trail);
        EXPECT_THAT(arrived, testing::Contains(type));
    }
}

TEST(DialogPageReporter, UsesUpTheEntranceSetting)
{
    TestHost host;
    const struct
    {
        QString layout;
        bool master;
        QString entrance;
    } cases[] = {
        {"cellPopupMenu_Layout", false, "rclick_chart"},
        {{}, false, "rknull"},
        {"insertTab_Layout", true, "vyxslide_chart"},
        {{}, false, "rknull"},
        {"elsewhere", false, "elsewhere"},
        {"popupMenu_Layout", false, "popup_insert_btn"},
        {"insertPopupMenu_Layout", false, "classicinsert_chart"},
        {"chartPopupMenu_Layout", false, "rclick_changechart"},
        {"chartSeriesPopupMenu_Layout", false, "rclick_changechartseries"},
        {"insertTab_Layout", false, "insert_chart_icon"},
        {"insertTabMenu_Layout", false, "insert_chart_menu"},
        {"chartToolTab_Layout", false, "charttool_chart_btn"},
        {"officialTab_Layout", false, "officialtab_insert_btn"},
        {"pivottableTab_Layout", false, "pivottab_insert_btn"},
        {"slideplaceholder_Layout", false, "vyxslide_chart"},
    };
    for (const auto &c : cases) {
        if (!c.layout.isEmpty())
            KCCPluginsSettings().setValue("plotbay/dialog/entrance", c.layout);
        QDialog dialog;
        dialog.setProperty("isVyxMaster", c.master);
        EXPECT_TRUE(installDialogPageReporter(&dialog));
        EXPECT_FALSE(installDialogPageReporter(&dialog));
        EXPECT_EQ(dialog.property("entrance").toString(), c.entrance);
        EXPECT_EQ(dialog.property("entry_id").toString().size(), 32);
        EXPECT_NE(dialog.property("entry_id"), dialog.property("track_id"));
    }
}

TEST(DialogPageReporter, TreatsTheOtherChartWidgetAsAPage)
{
    TestHost host({.missing = {"ktilbocore"}});
    QDialog dialog;
    dialog.setProperty("charttype", 1);
    KLiteButton oddlyNamed(&dialog);
    oddlyNamed.setObjectName("globalNavBtn#a#b");
    auto other = std::make_unique<QWidget>(&dialog);
    other->hide();

    takeTrail(host);
    installDialogPageReporter(&dialog)->setOtherChartButton(other.get());
    dialog.show();
    EXPECT_EQ(takeTrail(host),
              (QStringList{"display chartwins_classpage.0.0[page]", "display other_chart.category.first_nav[button]"}));

    other->show();
    EXPECT_EQ(host.events().last().fields["first_cat_name"], "other_chart");
    EXPECT_EQ(host.events().last().fields["navigation"], "scene");
    EXPECT_EQ(takeTrail(host), (QStringList{"stay chartwins_classpage.0.0[page]", "display other_chart.0.0[page]",
                                            "click other_chart.category.first_nav[button]"}));
    EXPECT_EQ(dialogPageNox(&oddlyNamed), "tilbo_chart.other_chart.0.0[page]");
    EXPECT_EQ(dialogPageReporterValue(&oddlyNamed), "tilbo_chart.chartwins_classpage.0.0[page]");

    other.reset();
    takeTrail(host);
    dialog.hide();
    EXPECT_EQ(takeTrail(host), QStringList{"stay other_chart.0.0[page]"});
}

TEST(DialogPageReporter, KnowsACategoryByTheKeyOfItsFirstNavigationButton)
{
    TestHost host;
    QDialog dialog;
    dialog.setProperty("charttype", standin::charts::chartTypeCode("treemap"));
    KLiteButton first(&dialog), second(&dialog);
    first.setObjectName("globalNavBtn#treemap");
    second.setObjectName("sliderNavBtn#treemap");

    takeTrail(host);
    const KxChartDialogPageReporter *reporter = installDialogPageReporter(&dialog);
    EXPECT_EQ(reporter->firstCategory(), "treemap");
    EXPECT_EQ(second.property("{first_cat_name}"), first.property("{first_cat_name}"));
    EXPECT_EQ(host.events().last().fields["first_cat_name"], "treemap");
}

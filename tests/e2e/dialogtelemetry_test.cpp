/*
 * Checks the telemetry that the chart dialog sends while a user scrolls, changes type or category,
 * visits their own page and closes it. takePageEvents boils the page events down to short lines
 * and then clears the host's events, so each step compares only what it caused itself. Click
 * values are therefore read before the page events of the same step.
 */
#include "support/galleryrig.h"

#include <QScrollBar>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// The page events since the last call: what happened, on which page and category, and which page came before.
QStringList takePageEvents(TestHost &host)
{
    QStringList lines;
    for (const TestHost::Event &event : host.events()) {
        const auto &fields = event.fields;
        // A brace left in a field's name would be a placeholder that was never filled in.
        EXPECT_THAT(fields.keys().filter("{"), testing::IsEmpty());
        if (fields["element_type"] != "page")
            continue;
        // The action is the last part of the event's name, and the previous page is the second
        // dotted part of "pre_nox". Empty fields leave double spaces, which simplified() removes,
        // so a first display without scrolling reads "display chartwins_classpage Column Clustered
        // Column <".
        const QStringList words = {event.name.section('_', -1),
                                   fields["scroll_number"],
                                   fields["page_name"],
                                   fields["first_cat_name"],
                                   fields["second_cat_name"],
                                   "<",
                                   fields["pre_nox"].section('.', 1, 1)};
        lines << words.join(' ').simplified();
    }
    host.clearEvents();
    return lines;
}

} // namespace

TEST(DialogTelemetry, FollowsTheUserFromPageToPage)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    EXPECT_THAT(takePageEvents(rig.host), ElementsAre("display chartwins_classpage Column Clustered Column <"));

    // Until the list is long enough, the scroll bar would clamp the positions below, and equal
    // values would not count as separate moves.
    ASSERT_TRUE(waitUntil([&] { return gallery.scrollBar()->maximum() > 100; }));
    // Three different positions make three moves, reported later as one "scroll 3" line when the
    // page is left.
    for (const int position : {10, 20, 30})
        gallery.scrollBar()->setValue(position);
    pickChartType(rig.dialog, "stacked-column");
    EXPECT_THAT(rig.clickValues("second_cat_name"), ElementsAre("Stacked Column"));
    EXPECT_THAT(takePageEvents(rig.host),
                ElementsAre("stay chartwins_classpage <",
                            "scroll 3 chartwins_classpage Column Clustered Column < chartwins_classpage",
                            "display chartwins_classpage Column Stacked Column < chartwins_classpage"));

    clickNamed(rig.dialog, "globalOperationNavBtn#Map");
    EXPECT_THAT(rig.clickValues("nox"), Contains("tilbo_chart.chartwins_classpage.category.first_nav[button]"));
    EXPECT_EQ(takePageEvents(rig.host).last(), "display chartwins_classpage Map China < chartwins_classpage");
    clickNamed(rig.dialog, "sliderOperationNavBtn#dschart_world");
    EXPECT_THAT(rig.clickValues("nox"), Contains("tilbo_chart.chartwins_classpage.category.second_nav[button]"));
    EXPECT_THAT(rig.clickValues("scene_second_cat_name"), ElementsAre("World"));
    EXPECT_THAT(rig.clickValues("navigation"), testing::Each("type"));
    EXPECT_EQ(takePageEvents(rig.host).last(), "display chartwins_classpage Map World < chartwins_classpage");

    clickNamed(rig.dialog, "globalNavBtn#User");
    EXPECT_THAT(takePageEvents(rig.host), ElementsAre("stay chartwins_classpage < chartwins_classpage",
                                                      "display my_resource < chartwins_classpage"));

    clickNamed(rig.dialog, "globalNavBtn#pie");
    EXPECT_THAT(rig.clickValues("nox"), Contains("tilbo_chart.chartwins_classpage.category.first_nav[button]"));
    EXPECT_THAT(takePageEvents(rig.host), ElementsAre("stay my_resource < chartwins_classpage",
                                                      "display chartwins_classpage Pie Pie < my_resource"));

    // Closing the dialog ends the stay on the last page, with no display after it.
    QTest::keyClick(rig.dialog, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !rig.dialog; }));
    EXPECT_THAT(takePageEvents(rig.host), ElementsAre("stay chartwins_classpage < my_resource"));
}

TEST(DialogTelemetry, EachChoiceOfATypeTabOrFilterCountsOneClick)
{
    GalleryRig rig;
    rig.open();
    // The round ends on "stacked-column", so the pick that is measured below is a real change.
    // Four quick picks also leave work behind, which is drained before the events are cleared.
    for (const char *type : {"stacked-column", "percent-stacked-column", "clustered-column", "stacked-column"})
        pickChartType(rig.dialog, type);
    drainEvents();
    rig.host.clearEvents();

    pickChartType(rig.dialog, "percent-stacked-column");
    EXPECT_THAT(rig.clickValues("second_cat_name"), ElementsAre("100% Stacked Column"));

    // The new type's page sets up its filter, which counts as a choice of its own, once its list has come.
    const ChartGallery gallery(rig.dialog);
    ASSERT_TRUE(waitUntil([&] { return gallery.notice().isEmpty(); }));
    // Whatever the filter's own set-up reports must arrive before the events are cleared, or it
    // would be counted with the click on "Free".
    rig.settle();
    rig.host.clearEvents();
    rig.chooseFilter("Free");
    EXPECT_THAT(rig.clickValues("nox"), ElementsAre("tilbo_chart.chartwins_classpage.0.payment_type[button]"));
}

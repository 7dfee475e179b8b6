/*
 * Builds small layouts on a screen of 720 by 1280 and compares the resulting rectangles exactly.
 * Layout data gives the boxes, and RectOf tells where one ended up once parents, siblings and
 * content have had their say. Later tests alter a finished layout and expect the next reading to
 * follow. A widget with countable measurements shows that unaffected content is not measured
 * again.
 */
#include <cmath>

#include "engine/ui/Widget.h"
#include "support/UiTest.h"

namespace vask {
namespace {

using LayoutTest = UiTest;

/// Like a text: 20 pixels high for each line that its length takes.
class Paragraph : public Widget {
public:
    void SetLength(float length) {
        length_ = length;
        // Sizes are kept between layouts, so without this the old length would go on deciding the
        // place.
        InvalidateLayout();
    }
    float MeasureWidth() override { return length_; }
    float MeasureHeight(float width) override {
        ++measurements;
        return 20 * std::ceil(length_ / width);
    }

    int measurements = 0;

private:
    float length_ = 0;
};

TEST_F(LayoutTest, PlacesABox) {
    // Padding of 8 makes content of 30 by 10 a box of 46 by 26, and the floating child does not
    // count. In the row with gaps, 720 - 100 - 20 leaves 600, shared 1 to 2, so the last box is
    // 400 wide and starts at 100 + 10 + 200 + 10 = 320. Where a box is capped at 20, its neighbour
    // takes the other 700. Grid columns are (720 - 20) / 2 = 350 wide, and the second row starts
    // below the taller box of the first, at 70 + 20 = 90.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"name": "it", "Box": {"margin": [10, 20]}})", {10, 20, 700, 1240}},
        {R"({"name": "it", "Box": {"maxWidth": 100, "height": 80}})", {310, 600, 100, 80}},
        {R"({"name": "it", "Box": {"anchor": "top", "width": "fill", "minHeight": 50}})", {0, 0, 720, 50}},
        {R"({"name": "it", "Box": {"anchor": "bottomRight", "padding": 8, "offset": [-4, 0]},
             "children": [{"Box": {"width": 30, "height": 10}}, {"Box": {"width": 99, "isFloating": true}}]})",
         {670, 1254, 46, 26}},
        {R"({"Row": {"gap": 10}, "children": [{"Box": {"width": 100}}, {"Box": {"width": "fill"}},
             {"name": "it", "Box": {"width": "fill", "grow": 2, "height": 80}}]})",
         {320, 600, 400, 80}},
        {R"({"Row": {"align": "stretch"}, "children": [{"Box": {"width": "fill", "maxWidth": 20}},
             {"name": "it", "Box": {"width": "fill"}}]})",
         {20, 0, 700, 1280}},
        {R"({"Column": {"justify": "spaceBetween", "align": "end"}, "children": [{"Box": {"height": 5}},
             {"name": "it", "Box": {"width": 20, "height": 80}}]})",
         {700, 1200, 20, 80}},
        {R"({"Grid": {"columns": 2, "gap": 20}, "children": [{"Box": {"height": 50}}, {"Box": {"height": 70}},
             {"Box": {"height": 30}}, {"name": "it"}]})",
         {370, 90, 350, 30}},
    };
    for (const auto& [layout, expected] : cases) {
        Restart();
        BuildScreen(layout);
        EXPECT_EQ(RectOf("it"), expected) << layout;
    }
}

TEST_F(LayoutTest, FollowsChildrenThatAreHiddenReorderedAndDestroyed) {
    BuildScreen(R"({"name": "column", "Box": {"anchor": "top"}, "Column": {"gap": 10}, "children": [
        {"name": "a", "Box": {"height": 100}}, {"name": "b", "Box": {"height": 50}}]})");
    EXPECT_EQ(RectOf("b").y, 110);
    // A hidden child gives up its gap as well as its height.
    Named("a").Hide();
    EXPECT_EQ(RectOf("b").y, 0);
    Named("a").Show();
    // Coming to the front means becoming the last child, which in a column is the lowest: 50 + 10
    // = 60.
    Named("a").BringToFront();
    EXPECT_EQ(RectOf("a").y, 60);
    Destroy(Named("b"));
    StepFrames();
    EXPECT_EQ(RectOf("column").h, 100);
}

TEST_F(LayoutTest, WrappedContentSizesItsParentsAndIsMeasuredOnlyAfterAChange) {
    BuildScreen(R"({"name": "row", "Box": {"anchor": "top", "width": 300}, "Row": {}, "children": [
        {"name": "icon", "Box": {"width": 100}}, {"name": "text"}]})");
    auto& text = Named("text").Add<Paragraph>();
    text.SetLength(150);
    EXPECT_EQ(RectOf("text"), (Rect{310, 0, 150, 20}));
    // The icon leaves 200 of the row's 300 pixels, so a length of 500 takes three lines of 20.
    text.SetLength(500);
    EXPECT_EQ(RectOf("text"), (Rect{310, 0, 200, 60}));
    EXPECT_EQ(RectOf("row").h, 60);

    text.measurements = 0;
    // Only the icon's height changes, so the width left for the text is the same and its last
    // measurement still holds.
    The<Box>("icon").SetSize(100, 90);
    EXPECT_EQ(RectOf("row").h, 90);
    EXPECT_EQ(text.measurements, 0);
}

TEST_F(LayoutTest, PositionScaleAndAlphaActAboutTheCentreAndAreInherited) {
    BuildScreen(R"({"name": "outer", "Box": {"width": 200, "height": 200, "alpha": 0.5}, "children": [
        {"name": "inner", "Box": {"anchor": "topLeft", "width": 20, "height": 20, "alpha": 0.5}}]})");
    Named("outer").localPosition = {10, 30};
    Named("outer").scale = {2, 2};
    // The outer centre moves from 360, 640 to 370, 670, with y pointing down. The inner box began
    // 100 left of and above it, which the scale makes 200, hence 170, 470. The alphas multiply:
    // 0.5 * 0.5.
    EXPECT_EQ(RectOf("inner"), (Rect{170, 470, 40, 40}));
    EXPECT_EQ(The<Box>("inner").Locate()->tint.a, 0.25f);
}

}  // namespace
}  // namespace vask

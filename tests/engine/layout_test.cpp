/*
 * Arranges boxes in columns, rows and grids and checks where they end up. Tests set up a group and
 * its children, let a frame run or call Layout::Rebuild, and read the result through Places as
 * short strings. Sizes flow up from texts, pictures and layout elements through fitters, and
 * positions flow back down from the groups. The last test checks that layout rests while nothing
 * relevant changes.
 */
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "support/input_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class LayoutTest : public InputTest {
protected:
    static Node& AddBox(Node& parent, Vec2 size) { return AddRect(parent, "box", {{0, 0}, size}); }

    /// Each child as "left,top widthxheight", from the top left corner of its parent.
    static std::vector<std::string> Places(const Component& group) {
        std::vector<std::string> places;
        const Rect outer = group.GetNode().WorldRect();
        for (const Node* child : group.GetNode().Children()) {
            const Rect rect = child->WorldRect();
            // World y grows upwards, so the distance from the top is taken between the two upper
            // edges.
            places.push_back(fmt::format("{},{} {}x{}", RoundToInt(rect.min.x - outer.min.x),
                                         RoundToInt(outer.max.y - rect.max.y), RoundToInt(rect.Width()),
                                         RoundToInt(rect.Height())));
        }
        return places;
    }
};

TEST_F(LayoutTest, AColumnAlignsItsActiveChildrenInsideItsPadding) {
    auto& column = AddBox(Screen(), {300, 400}).Add<VerticalLayoutGroup>();
    column.padding = {.left = 10, .top = 20, .right = 30, .bottom = 40};
    column.spacing = 5;
    // Means right and bottom. The children need 50 + 5 + 60 = 115 above the bottom padding, so the
    // first starts at 400 - 40 - 115 = 245, and its left is 300 - 30 - 100 = 170.
    column.alignment = {1, 0};
    Node& first = AddBox(column.GetNode(), {100, 50});
    AddBox(column.GetNode(), {200, 60}).SetPivot({0, 0});
    // Stays in the lower left corner where it was put and takes no space in the column.
    AddBox(column.GetNode(), {8, 8}).Add<LayoutElement>().ignoreLayout = true;
    RunFrames();
    EXPECT_THAT(Places(column), ElementsAre("170,245 100x50", "70,300 200x60", "0,392 8x8"));

    first.SetSiblingIndex(1);
    RunFrames();
    EXPECT_THAT(Places(column), ElementsAre("70,245 200x60", "170,310 100x50", "0,392 8x8"));

    first.SetActive(false);
    RunFrames();
    EXPECT_EQ(Places(column)[0], "70,300 200x60");
}

TEST_F(LayoutTest, AChildThatTakesItsWidthLateIsStillPlaced) {
    auto& row = AddBox(Screen(), {300, 50}).Add<HorizontalLayoutGroup>();
    row.alignment = {0, 1};
    Node& inner = AddBox(row.GetNode(), {10, 50});
    // The box is 10 wide until its fitter makes it 100, so the row has to place its neighbour
    // after that, at 100 and not at 10.
    inner.Add<LayoutElement>().preferredWidth = 100;
    inner.Add<SizeFitter>(FitMode::PreferredSize, FitMode::Unconstrained);
    AddBox(row.GetNode(), {20, 50});
    RunFrames();
    EXPECT_THAT(Places(row), ElementsAre("0,0 100x50", "100,0 20x50"));
}

TEST_F(LayoutTest, ARowGrantsMinimumThenPreferredThenFlexibleWidths) {
    Node& frame = AddBox(Screen(), {});
    auto& row = frame.AddChild("row").Add<HorizontalLayoutGroup>();
    row.GetNode().Stretch();
    row.controlWidth = row.controlHeight = row.expandHeight = true;
    for (const float weight : {1.0f, 3.0f}) {
        auto& element = row.GetNode().AddChild("cell").Add<LayoutElement>();
        element.minWidth = 50;
        element.preferredWidth = 50 + 50 * weight;
        element.flexibleWidth = weight;
    }

    // The cells have minimums of 50 and 50, and prefer 100 and 200. At 60 both keep their minimum
    // and overflow. At 200 the spare 100 is shared by what they still want, 50 to 150, giving 75
    // and 125. At 700 the 400 beyond the preferred widths are split 1 to 3, giving 200 and 500.
    const std::pair<float, std::vector<std::string>> cases[] = {
        {60, {"0,0 50x80", "50,0 50x80"}},
        {200, {"0,0 75x80", "75,0 125x80"}},
        {700, {"0,0 200x80", "200,0 500x80"}},
    };
    for (const auto& [width, places] : cases) {
        frame.SetSize({width, 80});
        RunFrames();
        EXPECT_EQ(Places(row), places) << width;
    }
}

TEST_F(LayoutTest, APictureAsksForItsNaturalSize) {
    auto& row = AddBox(Screen(), {200, 100}).Add<HorizontalLayoutGroup>();
    row.controlWidth = row.controlHeight = true;
    for (const Vec2i& size : {Vec2i{30, 20}, {10, 40}}) {
        row.GetNode().AddChild("picture").Add<Image>(Sprite(Texture(size.x, size.y)));
    }
    RunFrames();
    EXPECT_THAT(Places(row), ElementsAre("0,0 30x20", "30,0 10x40"));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextWithinOneFrame) {
    const auto addColumn = [](Node& parent) -> VerticalLayoutGroup& {
        Node& node = AddBox(parent, {300, 0});
        node.Add<SizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
        auto& column = node.Add<VerticalLayoutGroup>();
        column.padding = Padding::All(10);
        column.controlWidth = column.expandWidth = true;
        return column;
    };
    auto& outer = addColumn(Screen());
    auto& inner = addColumn(outer.GetNode());
    // Lets the inner column give the label its wrapped height; the column's own height comes from
    // its fitter.
    inner.controlHeight = true;
    auto& label = inner.GetNode().AddChild("text").Add<Label>("Donut", TextStyle{.wrap = true});
    RunFrames();
    const float oneLine = outer.GetNode().Size().y;

    label.SetText("Six slices of one colour make a whole donut");
    RunFrames();
    EXPECT_GT(outer.GetNode().Size().y, oneLine);
    // Two paddings of 10 a side leave the text 300 - 40 = 260 in width, and add the same 40 to the
    // height.
    EXPECT_FLOAT_EQ(outer.GetNode().Size().y, label.PreferredHeight(260) + 40);
}

TEST_F(LayoutTest, AGridFillsLinesFromItsCorner) {
    struct CentredGrid : GridLayoutGroup {
        bool AlignsEachLine() const override { return centresLastLine; }
        bool centresLastLine = false;
    };
    auto& grid = AddBox(Screen(), {320, 400}).Add<CentredGrid>();
    grid.spacing = {10, 10};
    grid.alignment = {0.5f, 1};
    // Three cells of 100 with gaps of 10 fill the width of 320, so seven cells make lines of 3, 3
    // and 1. The height is 3 * 100 + 2 * 10 = 320.
    for (int i = 0; i < 7; ++i) grid.GetNode().AddChild("cell");
    const auto lastCell = [&] {
        Layout::Rebuild(grid.GetNode());
        return Places(grid).back();
    };

    EXPECT_EQ(lastCell(), "0,220 100x100");
    EXPECT_EQ(grid.Measure(kAxisY).preferred, 320);
    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    EXPECT_EQ(lastCell(), "220,0 100x100");
    grid.centresLastLine = true;
    EXPECT_EQ(lastCell(), "110,0 100x100");

    grid.startCorner = GridLayoutGroup::Corner::UpperLeft;
    // The cells now stand in two rows of 4 and 3. Four columns need 4 * 100 + 3 * 10 = 430, more
    // than the grid has, but the last line of three is centred by itself and fits exactly, ending
    // with a cell at 220.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    EXPECT_EQ(lastCell(), "220,110 100x100");
    EXPECT_EQ(grid.Measure(kAxisX).min, 430);
}

TEST_F(LayoutTest, RunsOnlyWhereSomethingHasChanged) {
    struct Counter : LayoutController {
        void SetLayoutHorizontal() override { EXPECT_TRUE(Layout::Rebuilding()); }
        // Counts in one of the two passes, so a full layout run adds one.
        void SetLayoutVertical() override { ++runs; }
        int runs = 0;
    };
    auto& counter = AddBox(Screen(), {100, 100}).Add<Counter>();
    Node& child = counter.GetNode().AddChild("child");
    // A fitter that fought its parent's group would never let the layout rest.
    child.Add<GridLayoutGroup>();
    child.AddChild("cell").Add<SizeFitter>(FitMode::MinSize, FitMode::MinSize);
    RunFrames();
    // Drops the runs of the first layout. After that, neither a new box elsewhere nor a moved
    // child may cause another.
    counter.runs = 0;

    AddBox(Screen(), {5, 5});
    child.SetLocalPosition({7, 7});
    RunFrames(3);
    EXPECT_EQ(counter.runs, 0);
    EXPECT_FALSE(Layout::Rebuilding());

    counter.SetDirty();
    RunFrames(3);
    EXPECT_EQ(counter.runs, 1);
}

}  // namespace
}  // namespace pelora

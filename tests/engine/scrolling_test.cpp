/*
 * Checks the scroll view and the recycling list built on it by driving a pointer and a wheel over
 * a fixed viewport. The fixture hangs tall content from the viewport's top edge, so the content's
 * anchored y is the distance scrolled. AddList() fills a list and runs a frame, which lays out its
 * first rows before a test touches it. The expected places follow from row height, spacing and the
 * viewport's edges.
 */
#include "engine/ui/scrolling/virtual_list.h"
#include "support/input_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

// 500 units square. Content 2500 high can therefore scroll by 2000, and a drag between the two
// points below moves it by 300.
constexpr Rect kViewport{{100, 500}, {600, 1000}};
constexpr Vec2 kLow{300, 600};
constexpr Vec2 kHigh{300, 900};

Template RowOfHeight(float height) {
    // The width of 0 is only a placeholder: in a vertical list the rows span the viewport, as the
    // expected rectangles show.
    return {fmt::format("row{}", height), [=](Node& row) { row.SetSize({0, height}); }};
}

class ScrollingTest : public InputTest {
protected:
    template <class T>
    T& AddView() {
        Node& node = AddRect(Screen(), "view", kViewport);
        node.Add<HitArea>();
        content = node.AddChild("content");
        // Anchor and pivot both sit at the middle of the top edge, which makes the anchored
        // position zero at the start of the content.
        content->SetAnchor({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSize({500, 2500});
        T& view = node.Add<T>();
        view.content = content;
        return view;
    }

    VirtualList& AddList(int count) {
        auto& list = AddView<VirtualList>();
        list.itemTemplate = RowOfHeight(100);
        list.spacing = 10;
        list.ResetItems(count);
        RunFrames();
        return list;
    }

    float Scrolled() const { return content->AnchoredPosition().y; }

    static std::vector<int> Visible(const VirtualList& list) {
        std::vector<int> indices;
        for (int i = 0; i < list.VisibleCount(); ++i) indices.push_back(list.VisibleHolder(i).itemIndex);
        return indices;
    }

    static Rect PlaceOf(const VirtualList& list, int index) { return list.HolderOf(index)->root->WorldRect(); }

    Handle<Node> content;
};

TEST_F(ScrollingTest, FollowsADragAndGlidesOnAfterAFlickEvenWhileTimeStands) {
    auto& view = AddView<ScrollView>();
    Time::SetScale(0);
    // The 80 units sideways must be ignored, and a drag that ends at rest must not glide on.
    Drag(kLow, kHigh + Vec2{80, 0});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 300, 0.01);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    // 1 is the top and 0 the bottom: 1 - 300 / 2000 = 0.85.
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.85, 0.001);

    Flick(kLow, kHigh);
    ASSERT_TRUE(RunUntil([&] { return !view.Moving(); }, 4));
    EXPECT_GT(Scrolled(), 1000);

    Flick(kHigh, kLow);
    Tap(kLow);
    EXPECT_FALSE(view.Moving()) << "a touch catches the glide";
}

TEST_F(ScrollingTest, GivesAtItsEndsAndSpringsBack) {
    auto& view = AddView<ScrollView>();
    PointerDown(kHigh);
    PointerMove(kLow);
    // Past its end the content gives less than the finger moves: 300 units of pull show as 50 to
    // 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    EXPECT_GT(view.VerticalNormalizedPosition(), 1);
    PointerMove(kHigh);
    // The resistance follows the whole pull rather than adding up move by move, so returning the
    // finger returns the content exactly.
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    PointerUp(kLow);
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    view.SetVerticalNormalizedPosition(-0.1f);
    // A position outside 0 to 1 is allowed for a moment: 1.1 x 2000 = 2200, which then springs
    // back to 2000.
    EXPECT_FLOAT_EQ(Scrolled(), 2200);
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 2000);

    view.elastic = false;
    Flick(kLow, kHigh);
    EXPECT_EQ(Scrolled(), 2000);

    content->SetSize({500, 200});
    RunFrames();
    EXPECT_EQ(content->WorldRect().max.y, kViewport.max.y) << "short content rests at its pivot";
}

TEST_F(ScrollingTest, TheWheelStopsAtTheEndsAndTheSwitchesHold) {
    auto& view = AddView<ScrollView>();
    // Runs before the handler is added, so that nothing reported while the view settles gets into
    // the list.
    RunFrames();
    std::vector<float> reported;
    view.onValueChanged.Add(*this, [&](Vec2 position) { reported.push_back(position.y); });

    view.dragEnabled = false;
    Drag(kLow, kHigh);
    TurnWheel(kLow, 3);
    TurnWheel(kLow, -100);
    view.scrollEnabled = false;
    TurnWheel(kLow, 3);
    // The first turn pushes against the top and moves nothing, the second goes to the bottom in
    // one report, and the drag and the last turn are switched off.
    EXPECT_THAT(reported, ElementsAre(0));
}

TEST_F(ScrollingTest, AListRecyclesAFewNodesForManyItems) {
    VirtualList& list = AddList(1000);
    // The rows visible before the handler was added. From here each row must be reported once as
    // it comes and once as it goes.
    std::set<int> shown{0, 1, 2, 3, 4};
    list.onVisibilityChanged.Add(*this, [&](ViewHolder& holder, bool visible) {
        EXPECT_TRUE(visible ? shown.insert(holder.itemIndex).second : shown.erase(holder.itemIndex) == 1);
    });

    Drag(kLow, kHigh);
    // Rows start every 110 units. The window from 300 to 800 cuts row 2, at 220 to 320, and row 7,
    // at 770 to 870.
    EXPECT_THAT(Visible(list), ElementsAre(2, 3, 4, 5, 6, 7));
    list.ScrollTo(500, {0.5f, 0.5f});
    // Puts the row's middle on the viewport's middle, 750, hence 700 to 800.
    EXPECT_EQ(PlaceOf(list, 500), (Rect{{100, 700}, {600, 800}}));
    list.ScrollTo(999);
    EXPECT_EQ(PlaceOf(list, 999).min.y, kViewport.min.y);
    EXPECT_THAT(shown, ElementsAre(995, 996, 997, 998, 999));
    EXPECT_LE(content->ChildCount(), 7);

    list.ResetItems(7, VirtualList::Position::Keep);
    // Seven rows are 760 high, so the kept position is pulled back to 260, where row 2 is still
    // partly visible.
    EXPECT_THAT(Visible(list), ElementsAre(2, 3, 4, 5, 6));
    list.ResetItems(0);
    EXPECT_THAT(shown, ElementsAre());
}

TEST_F(ScrollingTest, AListRunsSidewaysToo) {
    auto& list = AddView<VirtualList>();
    list.vertical = false;
    list.horizontal = true;
    list.itemTemplate = RowOfHeight(0);
    list.itemSize = 200;
    list.padding = {.left = 5, .top = 10, .bottom = 30};
    list.ResetItems(20);
    Drag({500, 700}, {200, 700});
    // Items start at 5 + 200 x index. The window from 300 to 800 leaves out item 0, which ends at
    // 205, and item 4, which starts at 805.
    EXPECT_THAT(Visible(list), ElementsAre(1, 2, 3));
    list.ScrollTo(10);
    // Across the list the paddings shrink the item: 500 + 30 to 1000 - 10.
    EXPECT_EQ(PlaceOf(list, 10), (Rect{{100, 530}, {300, 990}}));
}

TEST_F(ScrollingTest, ItemsHaveTemplatesAndSizesOfTheirOwn) {
    struct MixedList : VirtualList {
        const Template& TemplateOf(int index) const override { return index % 5 == 0 ? tall : itemTemplate; }
        void UpdateViewsHolder(ViewHolder& holder) override {
            // A recycled node may serve only items of the template it was built from.
            EXPECT_EQ(holder.root->Name(), TemplateOf(holder.itemIndex).name);
            if (holder.itemIndex % 5 == 4) holder.root->SetSizeDelta({0, 150});
        }
        Template tall = RowOfHeight(200);
    };
    auto& list = AddView<MixedList>();
    list.itemTemplate = RowOfHeight(100);
    list.ResetItems(50);
    list.ScrollTo(30, {1, 1});
    // Aligned by its end, the tall row rests on the bottom edge; row 29 above it has already grown
    // to 150.
    EXPECT_EQ(PlaceOf(list, 30), (Rect{{100, 500}, {600, 700}}));
    EXPECT_EQ(PlaceOf(list, 29), (Rect{{100, 700}, {600, 850}}));

    list.ScrollTo(25);
    Drag(kHigh, kHigh - Vec2{0, 200});
    // Row 24 grows from 100 to 150 as it enters above. Row 25 must still move by the drag alone,
    // from 1000 to 800.
    EXPECT_NEAR(PlaceOf(list, 25).max.y, 800, 0.01) << "an item that grows on its way in pushes nothing";

    list.HolderOf(25)->root->SetSizeDelta({0, 50});
    RunFrames();
    // A visible row that shrinks keeps its top at 800, so the next one starts at 750.
    EXPECT_NEAR(PlaceOf(list, 26).max.y, 750, 0.01);
}

TEST_F(ScrollingTest, BindingTheLastItemMayAppendMoreWithoutStoppingAGlide) {
    VirtualList& list = AddList(10);
    std::vector<int> bound;
    list.onBind.Add(*this, [&](ViewHolder& holder) {
        bound.push_back(holder.itemIndex);
        // Appends from inside the binding, while the list is still laying itself out.
        if (holder.itemIndex == 9) list.AppendItems(40);
    });
    Flick(kLow, kHigh);
    RunSeconds(3);
    EXPECT_EQ(list.ItemCount(), 50);
    // Ten rows allow only 590 units of travel, so going beyond 800 takes the appended ones.
    EXPECT_GT(Scrolled(), 800);
    // Rows 0 to 4 were bound before the handler came, so rows 5 to n make n - 4 calls.
    EXPECT_EQ(bound.size(), bound.back() - 4u) << "each item is bound once";

    list.onBind.Set(*this, [&](ViewHolder& holder) {
        // Resets the list in the middle of the scroll that binds the row; the reset has to win.
        if (holder.itemIndex > 30) list.ResetItems(2);
    });
    list.ScrollTo(40);
    EXPECT_THAT(Visible(list), ElementsAre(0, 1));
}

TEST_F(ScrollingTest, ATimedScrollReportsUntilItIsEndedOrReplaced) {
    VirtualList& list = AddList(100);
    std::vector<float> progress;
    const auto noteUpTo = [&](float limit) {
        progress.clear();
        // Returning false ends the scroll. Progress never reaches a limit of 2, so that one lets
        // it run to the end.
        return [&progress, limit](float done) { return progress.push_back(done), done < limit; };
    };

    list.SmoothScrollTo(20, 0.5f, {}, noteUpTo(2));
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 2200);
    EXPECT_EQ(std::ranges::count(progress, 1.0f), 1);

    list.SmoothScrollTo(0, 1, {}, noteUpTo(0.33f));
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 1100, 1) << "half the way in a third of the time";

    list.SmoothScrollTo(90, 1, {}, noteUpTo(2));
    RunFrames();
    list.SmoothScrollTo(50, 1);
    RunFrames();
    TurnWheel(kLow, 1);
    // The replaced scroll reported in its single frame and then no more. The wheel ends its
    // successor.
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_FALSE(list.SmoothScrolling());
}

}  // namespace
}  // namespace pelora

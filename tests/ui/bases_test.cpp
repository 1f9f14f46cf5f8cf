/*
 * Drives popups, drawers, toasts, tooltips and views through simulated frames and checks what is
 * on screen at given times. The fixture registers small templates by name, and the tests show
 * them, let time pass and compare the visible names, the toast's line count or the text gathered
 * in `heard`. A second fixture watches every frame, for rules about turns that a look at single
 * moments could miss. The last test reads the analytics events instead.
 */
#include "analytics/tracking_test.h"
#include "ui/bases/base_drawer.h"
#include "ui/bases/base_view.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;
using enum PopupShowMethod;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Appends a word to the given log at each hook, so one string shows both which hooks ran and in
// what order. Parameters, when set, must begin with a `std::string`; an empty list or another type
// throws.
class LoggingPopup final : public BasePopup {
public:
    explicit LoggingPopup(std::string& log) : log_(log) {}

    void SetParams(const ScreenParams& params) override { log_ += std::any_cast<std::string>(params.at(0)); }
    void OnShow() override { log_ += " show"; }
    void OnShowDone() override { log_ += " shown"; }
    void OnWillHide() override { log_ += " hide"; }

private:
    std::string& log_;
};

class BasesTest : public WidgetTest {
protected:
    BasesTest() {
        const auto add = [](std::string name, auto build) { Templates::Ins().Add(TemplateKind::Popup, name, build); };
        for (const char* name : {"A", "B", "C", "D", "E"})
            add(name, [this](Node& root) { root.Add<LoggingPopup>(heard); });
        add("Toast", [](Node& root) { ToastFrame(root.Add<BaseToast>(), "Hello"); });
        add("Tip", [](Node& root) {
            auto& tooltip = root.Add<BaseTooltip>();
            Text(TooltipFrame(tooltip), "A hint");
            tooltip.offset = {-10, 40};
        });
    }

    // Lets 36 frames pass before it looks, so that shows and hides under way can finish. Tests
    // that measure time have to count these 0.6 seconds. The names are joined in the order of the
    // popup list, and nothing on screen gives an empty string.
    std::string Visible() {
        RunSeconds(0.6);
        std::string names;
        for (const PopupWindow* popup : Popups::Ins().Visible()) names += popup->Name();
        return names;
    }
};

// A takes the free screen, and E joins it at once because it does not queue. D is asked for after
// B and C yet comes before them, while those two keep their own order.
TEST_F(BasesTest, ShowMethodsOrderPopups) {
    BasePopup::Show("A", QUEUE_EMPTY);
    BasePopup::Show("B", QUEUE_EMPTY);
    BasePopup::Show("C", QUEUE_EMPTY);
    BasePopup::Show("D", QUEUE);
    BasePopup::Show("E", NO_QUEUE);
    EXPECT_EQ(Visible(), "AE");
    for (const char* next : {"D", "B", "C", ""}) {
        // Each pass clears the screen, which lets the next popup in the queue come up; the last
        // pass finds the queue used up.
        Popups::Ins().HideAll();
        EXPECT_EQ(Visible(), next);
    }
}

TEST_F(BasesTest, ParametersComeAtOnceAndHooksFollowThePhases) {
    auto& popup = BasePopup::ShowWithParams<LoggingPopup>("A", {std::string("params")});
    // No frame has run yet, so the parameters must have arrived within the call itself, while the
    // show hooks wait for frames.
    EXPECT_EQ(heard, "params");
    EXPECT_EQ(Popups::Ins().QueueLength(), 1);
    popup.onHide.Add(*this, [this] { Note("hidden"); });
    RunSeconds(1);
    popup.Hide();
    RunSeconds(1);
    EXPECT_EQ(heard, "params show shown hide hidden");
}

// A wrong name is an exception for popups, toasts and tooltips, but a drawer gives null and a line
// in the log, so its callers must check the result.
TEST_F(BasesTest, UnknownPopupsThrowAndUnknownDrawersOnlyLog) {
    EXPECT_THAT([] { BasePopup::Show("X"); }, ThrowsMessage<std::exception>(StrEq("Popup X does not exist!")));
    EXPECT_THAT([] { BaseToast::Show("X"); }, ThrowsMessage<std::exception>(StrEq("Toast X does not exist!")));
    EXPECT_THAT([] { BaseTooltip::Show("X", SceneRoot()); },
                ThrowsMessage<std::exception>(StrEq("Tooltip X does not exist!")));
    EXPECT_EQ(BaseDrawer::OpenWithParams("X", {}), nullptr);
    EXPECT_TRUE(Logged("Drawer X does not exist!"));
}

TEST_F(BasesTest, ADrawerClosesItselfInUnscaledTimeUnlessItDeclines) {
    // Takes its answer from the first parameter, and agrees to close when opened without any.
    struct Stubborn final : BaseDrawer {
        void SetParams(const ScreenParams& params) override { closes = std::any_cast<bool>(params.at(0)); }
        bool CheckWillClose() override { return closes; }
        bool closes = true;
    };
    Build([](Node& root) { Box(root, "Quests").Add<Drawer>().GetNode().Add<Stubborn>(); });
    // Stops scaled time altogether, so a drawer that closes now can only be counting unscaled
    // time.
    Time::SetScale(0);

    const Drawer& drawer = *BaseDrawer::Open("Quests");
    // The closing falls between two looks: still shown after 2.2 seconds, closed after 2.8.
    RunSeconds(2.2);
    EXPECT_EQ(drawer.CurrentPhase(), Drawer::Phase::Shown);
    RunSeconds(0.6);
    EXPECT_TRUE(drawer.Closed());

    BaseDrawer::OpenWithParams("Quests", {false});
    // More than twice the 2.8 seconds within which the willing drawer had closed.
    RunSeconds(6);
    EXPECT_FALSE(drawer.Closed());
}

TEST_F(BasesTest, AToastStacksTenLinesAtMostAndHidesWithTheLast) {
    BaseToast::Show("Toast");
    RunSeconds(1);
    // No template has this name, yet nothing throws: while a toast is up, a request only adds a
    // line to it. The first line and these 11 would make 12, and the count stops at 10.
    for (int i = 0; i < 11; ++i) BaseToast::Show("never looked up");
    EXPECT_EQ(BaseToast::Ins()->Count(), 10);
    EXPECT_FALSE(BaseToast::Ins()->Showing());
    // The toast takes no touches, even in the middle of the screen.
    EXPECT_EQ(HitTest(kScreenSize / 2.0f), nullptr);
    RunSeconds(2);
    // The first line is a second older than the rest, so it alone has gone by now. The other nine
    // follow within the next second and take the toast with them.
    EXPECT_EQ(BaseToast::Ins()->Count(), 9);
    RunSeconds(1);
    EXPECT_FALSE(BaseToast::Ins());
}

TEST_F(BasesTest, OnlyANewToastTakesTheParameters) {
    struct NotingToast final : BaseToast {
        explicit NotingToast(std::string& log) : log_(log) {}
        void SetParams(const ScreenParams& params) override { log_ += std::any_cast<std::string>(params.at(0)); }
        std::string& log_;
    };
    Templates::Ins().Add(TemplateKind::Popup, "Noting",
                         [this](Node& root) { ToastFrame(root.Add<NotingToast>(heard), "Hello"); });
    BaseToast::ShowWithParams("Noting", {std::string("first")});
    // The first toast needs this frame to come up. Asked for in the same frame, the second would
    // wait for a turn of its own instead of adding a line.
    RunFrames();
    BaseToast::ShowWithParams("Noting", {std::string("second")});
    // The second request added its line, as the count of 2 shows, but its parameters reached no
    // one.
    EXPECT_EQ(heard, "first");
    EXPECT_EQ(BaseToast::Ins()->Count(), 2);
}

TEST_F(BasesTest, AToastAskedForWhileOneHidesComesInANewOne) {
    BaseToast::Show("Toast");
    // Waits for the hiding itself, as a request made earlier would join the toast that is still
    // up.
    ASSERT_TRUE(RunUntil([] { return BaseToast::Ins() && BaseToast::Ins()->Hiding(); }));
    BaseToast::Show("Toast");
    RunSeconds(0.6);
    ASSERT_TRUE(BaseToast::Ins());
    EXPECT_FALSE(BaseToast::Ins()->Hiding());
    // A count of 1 shows that the line did not go to the toast that was leaving.
    EXPECT_EQ(BaseToast::Ins()->Count(), 1);
    EXPECT_EQ(Visible(), "Toast");
}

TEST_F(BasesTest, ToastsAskedForInOneFrameComeOneAfterTheOther) {
    BaseToast::Show("Toast");
    BaseToast::Show("Toast");
    EXPECT_EQ(Visible(), "Toast");
    // A handle turns false once its toast is destroyed, so it can tell later that the first toast
    // has gone and is not merely hidden.
    const Handle<BaseToast> first = BaseToast::Ins();
    EXPECT_EQ(first->Count(), 1);

    // Checks for a toast as well as for a different one, because there may be none between the
    // two.
    ASSERT_TRUE(RunUntil([&] { return BaseToast::Ins() && BaseToast::Ins() != first; }));
    EXPECT_FALSE(first);
    EXPECT_EQ(Visible(), "Toast");
    EXPECT_EQ(BaseToast::Ins()->Count(), 1);
    RunSeconds(3);
    EXPECT_EQ(Visible(), "");
}

/// Watches the toasts frame by frame: which came on screen, in turn, and how many popups were up at once at most.
class ToastTurnsTest : public BasesTest {
protected:
    // Runs up to `limit` seconds at 60 frames each and stops as soon as `done` holds, which is
    // checked before every frame. Reaching the limit is no failure here, so callers check the
    // outcome themselves.
    void WatchUntil(const std::function<bool()>& done, double limit = 12) {
        for (int frame = 0; frame < limit * 60 && !done(); ++frame) {
            RunFrames();
            const Handle<BaseToast> now = BaseToast::Ins();
            // Adds a toast only when it differs from the last one noted, so one that stays for a
            // hundred frames is still listed once.
            if (now && (shown.empty() || shown.back() != now)) shown.push_back(now);
            together = std::max(together, Popups::Ins().VisibleCount());
        }
    }
    /// The next toast is on its way as soon as the one before has gone, so none is left once none is up.
    void WatchUntilNoneIsLeft() {
        WatchUntil([] { return Popups::Ins().VisibleCount() == 0; });
    }

    std::vector<Handle<BaseToast>> shown;
    int together = 0;
};

TEST_F(ToastTurnsTest, OneIsOnScreenAtATimeAlsoWhenOneIsAskedForWhileAnotherHides) {
    BaseToast::Show("Toast");
    BaseToast::Show("Toast");
    WatchUntil([] { return BaseToast::Ins() && BaseToast::Ins()->Hiding(); });
    BaseToast::Show("Toast");
    WatchUntilNoneIsLeft();
    // Two toasts from the same frame and one asked for during a hide make three separate ones,
    // with no line joined to another's toast.
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(together, 1);
    EXPECT_EQ(Popups::Ins().VisibleCount(), 0);
}

TEST_F(ToastTurnsTest, OneThatWaitedComesOnItsOwnWhenTheOneBeforeIsDroppedUnseen) {
    BaseToast::Show("Toast");
    BaseToast::Show("Toast");
    // Comes before any frame has run, so the first toast goes without having been seen, and the
    // second must not depend on its hiding to get its turn.
    Popups::Ins().HideAll();
    WatchUntil([] { return bool(BaseToast::Ins()); }, 1);
    // Stops the test here if there is no toast, since the next line reads the first one.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->Count(), 1);
    WatchUntilNoneIsLeft();
    EXPECT_EQ(together, 1);
    EXPECT_EQ(Popups::Ins().VisibleCount(), 0);
}

TEST_F(BasesTest, AToastWithoutAnAnimationStaysForThreeSeconds) {
    Templates::Ins().Add(TemplateKind::Popup, "Still", [](Node& root) {
        auto& toast = root.Add<BaseToast>();
        ToastFrame(toast, {});
        // Replaces the line's template with bare content that has no animation to set how long it
        // stays.
        toast.toastContent = {"Line", [](Node& line) { line.Add<UIToastContent>(); }};
    });
    BaseToast::Show("Still");
    RunSeconds(3.2);
    // Not yet hiding after 3.2 seconds; `Visible` then adds 0.6, and by 3.8 the toast has gone.
    EXPECT_FALSE(BaseToast::Ins()->Hiding());
    EXPECT_EQ(Visible(), "");
}

TEST_F(BasesTest, ATooltipOpensTowardsTheMiddleAndReplacesThatOfAnotherTarget) {
    const struct {
        // In three cases the pivot's x is the target's x over 1080: 54 gives 0.05, 334.8 gives
        // 0.31 and 1026 gives 0.95, while 600, near the middle, gives 0.5. The pivot's y is 0 with
        // an offset of 40 for the targets at 100 and 960, and 1 with -40 for those at 1800 and
        // 1880. The template's x offset of -10 turns to 10 only for the target at 54.
        Vec2 target, pivot, offset;
    } cases[] = {{{54, 100}, {0.05f, 0}, {10, 40}},
                 {{334.8f, 960}, {0.31f, 0}, {-10, 40}},
                 {{600, 1800}, {0.5f, 1}, {-10, -40}},
                 {{1026, 1880}, {0.95f, 1}, {-10, -40}}};
    for (const auto& [point, pivot, offset] : cases) {
        Node& target = Node::Create("Target");
        target.SetPosition(point);
        BaseTooltip::Show("Tip", target);
        // Moves the target away after the call, so the checks below pass only if its position was
        // taken when the tooltip was shown.
        target.SetPosition({});
        // From the second case on, the tooltip of the case before is still up at the call. A
        // single name shows that it was replaced.
        ASSERT_EQ(Visible(), "Tip");

        const Node& bubble = BaseTooltip::Ins()->GetWindow().container->GetNode();
        EXPECT_LT(glm::distance(bubble.Pivot(), pivot), 0.001f);
        EXPECT_LT(glm::distance(bubble.Position(), point + offset), 0.01f);
        EXPECT_EQ(BaseTooltip::Ins()->TargetPosition(), point);
        // Cutting the bubble to the screen changes nothing, so all of it is visible.
        EXPECT_EQ(bubble.WorldRect().Intersection({{}, kScreenSize}), bubble.WorldRect());
    }
    Tap(Vec2{500, 500});
    EXPECT_EQ(Visible(), "");
    EXPECT_FALSE(BaseTooltip::Ins());
}

using ViewReportTest = tracking::TrackingTest;

TEST_F(ViewReportTest, EveryEntryIntoAViewIsReported) {
    ListVendors({"FirebaseTrackingVendor"});
    TrackingManager::Init();
    StartCloud();
    // Events from the start-up are left out of the comparison by their number.
    const std::size_t before = CloudEvents().size();

    auto& view = Instantiate({"Home", [](Node& root) { root.Add<View>().GetNode().Add<BaseView>(); }}).Require<View>();
    view.Show();
    view.Hide();
    view.Show();
    // Both entries fall before any frame has run, and each is still reported by itself; the hide
    // between them adds no event.
    RunFrames(2);
    EXPECT_THAT(CloudEvents(before), ElementsAre("enter_view view='Home'", "enter_view view='Home'"));
}

}  // namespace
}  // namespace pelora

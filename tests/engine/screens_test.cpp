/*
 * Checks popups, their queues, views, drawers, progress indicators and toasts by running frames
 * and reading what they report. Make() registers a popup template and creates one popup from it,
 * and a PhaseProbe on the popup notes the phases of its element. Phases spread over frames, so
 * most checks run some time between a call and its outcome.
 */
#include <SDL.h>

#include "engine/core/template.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/screens/messages.h"
#include "engine/screens/popups.h"
#include "engine/screens/progress_indicator.h"
#include "engine/screens/toast_feed.h"
#include "engine/screens/view.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes the hooks and phases of the element on its node.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(Trace* trace) : trace_(trace) {}

    void OnCreate() override {
        // The element has to be on the same node by the time hooks run. Each handler is tied to
        // this probe and ends with it.
        auto& element = GetNode().Require<ScreenElement>();
        element.onShowStarted.Add(*this, [this] { Note("showing"); });
        element.onShowFinished.Add(*this, [this] { Note("shown"); });
        element.onHideStarted.Add(*this, [this] { Note("hiding"); });
        element.onHideFinished.Add(*this, [this] { Note("hidden"); });
    }
    void OnEnable() override { Note("enabled"); }

private:
    void Note(const std::string& what) { trace_->push_back(GetNode().Name() + " " + what); }

    Trace* trace_;
};

class ScreensTest : public WorldTest {
protected:
    /// One that `closes` has a button in the middle of the screen that hides it.
    PopupWindow& Make(const std::string& name, bool closes = false) {
        // The template builds the whole popup, so closing has to be wired here; the click handler
        // is owned by the window it hides.
        Templates::Ins().Add(TemplateKind::Popup, name, [this, closes](Node& root) {
            auto& window = root.Add<PopupWindow>();
            window.container = root.AddChild("container").Add<CanvasGroup>();
            root.Add<PhaseProbe>(&trace);
            if (!closes) return;
            Node& close = root.AddChild("close");
            close.SetSize({100, 100});
            close.Add<Image>();
            window.closeButton = close.Add<Button>();
            window.closeButton->onClick.Add(window, [&window] { window.Hide(); });
        });
        return *popups.Create(name);
    }

    /// As the desktop sends it.
    static void PressEscape() {
        WindowEvents events;
        WindowNews news;
        // Press and release go through the same translator, in the order in which a real key sends
        // them.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            events.Translate({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}}, news);
        }
    }

    Trace Taken() { return std::exchange(trace, {}); }

    Popups& popups = Popups::Ins();
    Trace trace;
};

TEST_F(ScreensTest, PopupPhasesComeAfterTheCallsAndOnlyOnce) {
    // Popups run on real time, so they must open and close even in a paused game.
    Time::SetScale(0);
    const Handle popup = Make("A");
    popups.Show(*popup);
    // Show() enables the node inside the call, but its phases wait for a later frame.
    EXPECT_THAT(Taken(), ElementsAre("A enabled"));
    RunSeconds(0.5);
    popup->Hide();
    // A second Hide() during the first adds no phase. The first has already raised "hiding" inside
    // its call, while "hidden" needs time.
    popup->Hide();
    EXPECT_THAT(Taken(), ElementsAre("A showing", "A shown", "A hiding"));
    RunSeconds(0.5);
    EXPECT_THAT(Taken(), ElementsAre("A hidden"));
    // A popup that has finished hiding is destroyed, so the handle turns empty.
    EXPECT_FALSE(popup);
    EXPECT_EQ(popups.Create("missing"), nullptr);
}

TEST_F(ScreensTest, QueueLetsOneThroughAtATimeAndForgetsTheCancelled) {
    std::vector<int> lengths;
    // The length includes the popup on show: 1, 2 and 3 as A, B and C join, 2 when B is cancelled,
    // 1 when A is gone and 0 after C.
    popups.onQueueUpdated.Add(*this, [&] { lengths.push_back(popups.QueueLength()); });
    PopupWindow& cancelled = Make("B");
    popups.Enqueue(Make("A"));
    popups.Enqueue(cancelled);
    popups.Enqueue(Make("C"));
    // Show() bypasses the queue, so D appears beside A and never counts towards the length.
    popups.Show(Make("D"));
    cancelled.Hide();
    RunSeconds(0.5);
    EXPECT_EQ(popups.VisibleCount(), 2);

    trace.clear();
    // This hides what is visible but keeps what waits. C is enabled as soon as A is hidden, before
    // D has finished.
    popups.HideAll();
    RunSeconds(1);
    EXPECT_THAT(trace,
                ElementsAre("A hiding", "D hiding", "A hidden", "C enabled", "D hidden", "C showing", "C shown"));
    popups.FindVisible("C")->SetAutoHide(1);
    RunSeconds(1.5);
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 2, 1, 0));
}

TEST_F(ScreensTest, AQueueOfAnotherNameTakesTurnsOnItsOwn) {
    int updates = 0;
    popups.onQueueUpdated.Add(*this, [&] { ++updates; });
    popups.Enqueue(Make("A"));
    PopupWindow& dropped = Make("T1");
    popups.Enqueue(dropped, "Toasts");
    popups.Enqueue(Make("T2"), "Toasts");
    // A and T1 each head a queue of their own, so both are visible at once.
    EXPECT_EQ(popups.VisibleCount(), 2);
    dropped.Hide();
    RunSeconds(0.5);
    EXPECT_TRUE(popups.FindVisible("A") && popups.FindVisible("T2"));
    EXPECT_EQ(popups.QueueLength(), 1);
    EXPECT_EQ(popups.QueueLength("Toasts"), 1);
    // Only the queue without a name reports its changes: A joining it counts, while the three
    // changes to "Toasts" do not.
    EXPECT_EQ(updates, 1);
}

TEST_F(ScreensTest, EscapePressesTheCloseButtonOfThePopupOnTopWhenNothingElseTakesTheKey) {
    struct Field : Component, KeyboardHandler {
        // Counts keys only while focused. Escape is pressed and released, yet one call is
        // expected.
        void OnKey(KeyboardKey) override { ++keys; }
        void OnText(std::string_view) override {}
        void OnFocusLost() override {}
        int keys = 0;
    };
    auto& field = Node::Create("field").Add<Field>();
    popups.Show(Make("A", true));
    popups.Show(Make("B"));
    RunSeconds(0.5);
    // B is on top and has no close button, so the key does nothing; it does not fall through to
    // A's button.
    PressEscape();
    RunSeconds(0.5);
    EXPECT_TRUE(popups.FindVisible("A") && popups.FindVisible("B"));
    popups.FindVisible("B")->Hide();
    // A focused handler takes the key before any popup, so A must still be visible afterwards.
    Input::Ins().SetFocus(field);
    PressEscape();
    RunSeconds(0.5);
    EXPECT_EQ(field.keys, 1);
    ASSERT_TRUE(popups.FindVisible("A"));
    Input::Ins().ClearFocus();
    PressEscape();
    RunSeconds(0.5);
    EXPECT_EQ(popups.VisibleCount(), 0);
    EXPECT_THAT(Taken(), testing::Contains("A hidden"));
}

TEST_F(ScreensTest, HiddenViewListensButIsNotEnabledUntilItsEvent) {
    Instantiate({"Home", [&](Node& root) {
                     View& view = root.Add<View>();
                     // The events are set while the template is being built, before any hook runs,
                     // so the view can start hidden and still listen.
                     view.showOn = {"GoHome"};
                     view.hideOn = {"Leave"};
                     root.Add<PhaseProbe>(&trace);
                 }});
    // Not even "enabled" is noted, as the view hides before its node is enabled.
    EXPECT_TRUE(trace.empty());

    GameEvents::Send("GoHome");
    EXPECT_EQ(View::Current()->Name(), "Home");
    RunSeconds(0.5);
    GameEvents::Send("Leave");
    // No frame runs after "Leave", so both hiding phases in the trace below were raised inside the
    // send.
    EXPECT_EQ(View::Current(), nullptr);
    EXPECT_THAT(trace, ElementsAre("Home enabled", "Home showing", "Home shown", "Home hiding", "Home hidden"));
}

TEST_F(ScreensTest, DrawerReopenedWhileClosingEndsWhereItWasLaidOut) {
    Instantiate({"Tasks", [](Node& root) {
                     root.SetAnchoredPosition({0, -100});
                     root.Add<Drawer>();
                 }});
    Drawer& drawer = *Drawer::Find("Tasks");
    // A closed drawer can still be found by its name.
    EXPECT_TRUE(drawer.Closed());
    drawer.Open(true);
    drawer.Close();
    // Five frames leave the drawer partway through closing. Opening must then aim for its laid-out
    // place, not for the point where it was caught.
    RunFrames(5);
    drawer.Open();
    RunSeconds(0.5);
    EXPECT_EQ(drawer.GetNode().AnchoredPosition(), Vec2(0, -100));
    EXPECT_TRUE(drawer.GetNode().ActiveSelf());
}

TEST_F(ScreensTest, IndicatorMovesItsTargetsWithinItsRange) {
    Node& bar = Node::Create("bar");
    const Image& image = bar.Add<Image>();
    auto& indicator = bar.Add<ProgressIndicator>();
    indicator.targets = {bar.Add<ImageFillTarget>()};
    indicator.SetRange(10, 30);
    indicator.SetValueInstantly(15);
    indicator.SetValue(99);
    // 15 lies a quarter of the way from 10 to 30. SetValue(99) changes nothing yet; it is held to
    // 30, and the fill reaches 1 only after the duration.
    EXPECT_EQ(image.fillAmount, 0.25f);
    RunSeconds(indicator.duration);
    EXPECT_EQ(image.fillAmount, 1);
}

TEST_F(ScreensTest, ToastsBeyondTheLimitWaitTheirTurn) {
    struct Line : Component, ToastRenderer {
        // Names the node after its toast, so that the test can tell which one is on show.
        void SetNotification(ToastFeed&, const ToastNotification& toast) override { GetNode().SetName(toast.title); }
    };
    auto& feed = Node::Create("feed").Add<ToastFeed>();
    feed.toastTemplate = {"toast", [](Node& root) { root.Add<Line>(); }};
    feed.maxVisible = 1;
    for (const char* title : {"one", "two", "three"}) feed.Add({title});
    RunSeconds(3);
    // With room for one, "two" appears only after "one" has expired.
    EXPECT_EQ(feed.GetNode().Child(0).Name(), "two");
    // Drops the waiting toasts along with the visible one, or "three" would show up during the
    // next seconds.
    feed.Reset();
    RunSeconds(3);
    EXPECT_EQ(feed.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace pelora

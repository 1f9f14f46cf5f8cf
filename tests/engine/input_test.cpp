/*
 * Feeds pointer, key and window events through the input system and checks which node hears what.
 * Small logging components append a word per call to heard, and a test compares that string, often
 * emptying it with std::exchange so that the next step starts afresh. Other tests ask directly
 * which node or collider lies at a point, or why a button cannot be tapped. The last two start
 * from SDL events, which WindowEvents translates before a frame delivers them.
 */
#include "support/input_test.h"

#include <cstring>

#include <SDL.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/mask.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/ui/button.h"

namespace pelora {
namespace {

using testing::ElementsAre;

constexpr Rect kBox{{100, 100}, {500, 500}};
// The centre of kBox, and also the one point that CutOut lets through further down.
constexpr Vec2 kInBox{300, 300};

/// Writes down what it hears, a word each.
struct PressLog : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

// Hears presses as well as drags, so the order between the two shows in one string. OnDrag adds up
// distance instead of a word, which keeps the text independent of how many steps a drag takes.
struct DragLog : PressLog, DragHandler {
    void OnInitializePotentialDrag(const PointerEvent&) override { heard += "maybe "; }
    void OnBeginDrag(const PointerEvent& event) override { heard += fmt::format("begin{} ", event.pointerId); }
    void OnDrag(const PointerEvent& event) override { travelled += event.delta; }
    void OnEndDrag(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "end "; }

    Vec2 travelled{};
};

// Keys are written as numbers and typed text in quotes, so the two cannot be confused.
struct KeyLog : Component, KeyboardHandler {
    void OnKey(KeyboardKey key) override { heard += fmt::format("{} ", static_cast<int>(key)); }
    void OnText(std::string_view text) override { heard += fmt::format("'{}' ", text); }
    void OnFocusLost() override { heard += "lost "; }

    std::string heard;
};

class RoutingTest : public InputTest {
protected:
    // The Image is what makes the node a target for the pointer.
    static Node& AddPanel(Node& parent, std::string name, Rect rect = kBox) {
        return AddRect(parent, std::move(name), rect).Add<Image>().GetNode();
    }

    static std::string HitName(Vec2 point = kInBox) {
        const Node* hit = HitTest(point);
        return hit ? hit->Name() : "";
    }
};

TEST_F(RoutingTest, ClicksOnlyWhatIsPressedAndReleased) {
    auto& log = AddPanel(Screen(), "panel").Add<PressLog>();
    // The icon has no handler of its own, so a press on it goes to the panel. Pressing on the icon
    // and releasing beside it is therefore still a click.
    AddPanel(log.GetNode(), "icon", {{100, 100}, {200, 200}});

    PointerDown({150, 150});
    PointerUp(kInBox);
    EXPECT_EQ(std::exchange(log.heard, ""), "down up click ");

    // The first drag is pressed inside and released outside, which gives "down up" without a
    // click. The second starts outside and adds nothing.
    Drag(kInBox, {900, 900});
    Drag({900, 900}, kInBox);
    EXPECT_EQ(log.heard, "down up ");
}

TEST_F(RoutingTest, ADragOfAnAncestorTakesThePressAwayButAShakyTapDoesNot) {
    auto& outer = AddPanel(Screen(), "outer").Add<DragLog>();
    auto& inner = AddPanel(outer.GetNode(), "inner").Add<PressLog>();

    // A move of about 14 units is still a tap: the outer node is told of a possible drag, but none
    // begins.
    Drag(kInBox, kInBox + Vec2{10, 10});
    EXPECT_EQ(std::exchange(inner.heard, ""), "down up click ");
    EXPECT_EQ(std::exchange(outer.heard, ""), "maybe ");

    // Once the drag begins, the inner node gets its up without a click. The outer one still
    // receives the full 100 units, including those moved before the drag was recognised.
    Drag(kInBox, kInBox + Vec2{0, 100});
    EXPECT_EQ(inner.heard, "down up ");
    EXPECT_EQ(outer.heard, "maybe begin0 end ");
    EXPECT_NEAR(outer.travelled.y, 100, 0.01);
}

TEST_F(RoutingTest, EveryDragEndsWhateverHappensToItsPointerOrHandler) {
    auto& log = AddPanel(Screen(), "panel").Add<DragLog>();
    for (const int finger : {1, 2}) {
        PointerDown(kInBox, finger);
        PointerMove({400, 400}, finger);
    }
    EXPECT_EQ(std::exchange(log.heard, ""), "down maybe begin1 down maybe begin2 ");

    // A second press by finger 1 without a release first closes its old press and drag. The new
    // press lands outside the panel, so no further "down" follows.
    PointerDown({900, 900}, 1);
    EXPECT_EQ(std::exchange(log.heard, ""), "up cancel ");

    // Finger 2 is still dragging. Its handler has to hear the end exactly once, even though its
    // node is switched off and the pointers are released as well.
    log.GetNode().SetActive(false);
    Input::Ins().ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(log.heard, "up cancel ");
    EXPECT_FALSE(Input::Ins().AnyHeld());

    log.GetNode().SetActive(true);
    PointerDown(kInBox);
    PointerMove({400, 400});
    // The log goes with its node, so nothing may read it from here on; the move and release must
    // cope with a handler that is gone.
    log.GetNode().DestroyNow();
    PointerMove(kInBox);
    PointerUp(kInBox);
}

TEST_F(RoutingTest, TheQuickestTapShowsEachPhaseForAFrame) {
    Input& input = Input::Ins();
    // All four events wait in the queue before the first frame. Down and Up are spread over
    // frames, so the tap shows Began, then Ended, then Began again; the fourth frame has no event
    // left and shows Stationary.
    input.Push(PointerInput{PointerAction::Move, {5, 5}});
    input.Push(PointerInput{PointerAction::Down, kInBox});
    input.Push(PointerInput{PointerAction::Up, kInBox});
    input.Push(PointerInput{PointerAction::Down, kInBox});
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        phases.push_back(input.FirstTouch().value().phase);
        EXPECT_EQ(input.AnyHeld(), frame != 1);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary));

    PointerMove({310, 300});
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FirstTouch()->delta, Vec2(10, 0));
    EXPECT_FALSE(input.PointerOverUI());
    AddPanel(Screen(), "panel");
    EXPECT_TRUE(input.PointerOverUI());
}

TEST_F(RoutingTest, HitsFollowTheDrawingOrder) {
    AddPanel(Node::Create("outside"), "notOnACanvas");
    EXPECT_EQ(HitName(), "");

    Node& first = AddPanel(Screen(), "first");
    AddPanel(Screen(), "second");
    AddPanel(Node::Create("below").Add<Canvas>(-1).GetNode(), "behind");
    EXPECT_EQ(HitName(), "second");

    // A canvas of its own lifts the first panel over its later sibling, for hits as for drawing.
    first.Add<Canvas>(0);
    EXPECT_EQ(HitName(), "first");
}

TEST_F(RoutingTest, ThePointerPassesWhatDoesNotCatchIt) {
    struct CutOut : Component, HitFilter {
        bool LetsThrough(Vec2 point) const override { return point == kInBox; }
    };
    // The parent covers 100 to 200 while the front panel reaches 500, so the mask hides the panel
    // at (300, 300). No frame runs between a change and the check, so even a node waiting for
    // destruction has to stop catching at once.
    const std::pair<const char*, std::function<void(Node&, Node&)>> cases[] = {
        {"inactive", [](Node& parent, Node&) { parent.SetActive(false); }},
        {"doomed", [](Node& parent, Node&) { parent.Destroy(); }},
        {"shrunk to nothing", [](Node& parent, Node&) { parent.SetLocalScale(0); }},
        {"no target", [](Node&, Node& front) { front.Require<Image>().raycastTarget = false; }},
        {"group", [](Node& parent, Node&) { parent.Add<CanvasGroup>().blocksRaycasts = false; }},
        {"mask", [](Node& parent, Node&) { parent.Add<Mask>(); }},
        {"cut-out", [](Node& parent, Node&) { parent.Add<CutOut>(); }},
    };
    AddPanel(Screen(), "back");
    // Parents from earlier rounds stay in the scene. That does no harm, because each has been made
    // to let the pointer through.
    for (const auto& [name, arrange] : cases) {
        Node& parent = AddRect(Screen(), "parent", {{100, 100}, {200, 200}});
        Node& front = AddPanel(parent, "front");
        EXPECT_EQ(HitName(), "front") << name;
        arrange(parent, front);
        EXPECT_EQ(HitName(), "back") << name;
    }
}

TEST_F(RoutingTest, SaysWhyANodeCannotBeTapped) {
    Node& group = Screen().AddChild("group");
    auto& button = AddPanel(group, "playBtn").Add<Button>();
    const auto why = [&] { return FindTapSpot(button.GetNode()).Why(); };
    int clicks = 0;
    button.onClick.Add(*this, [&] { ++clicks; });

    // Covers the button's centre but leaves the strip from x 400 to 500 free. The second playBtn
    // is inactive, so a tap by name has to pass over it.
    Node& cover = AddPanel(Screen(), "cover", {{0, 0}, {400, 600}});
    AddPanel(Screen(), "playBtn").SetActive(false);
    Tap("playBtn");
    EXPECT_EQ(clicks, 1) << "the part that sticks out can be tapped";

    cover.SetSize(kScreenSize);
    EXPECT_EQ(why(), "covered by cover");
    EXPECT_THROW(Tap(button), std::runtime_error);
    EXPECT_THROW(Tap("nothing"), std::runtime_error);

    // The cover is still in place, so these answers also show which reason wins: disabled goes
    // before covered, and hidden before disabled.
    auto& fade = group.Add<CanvasGroup>();
    fade.interactable = false;
    EXPECT_EQ(why(), "disabled");
    fade.alpha = 0;
    EXPECT_EQ(why(), "hidden");
    fade.alpha = 1;
    // The layout is 1080 wide, so a shift of 2000 puts the button off the screen, which counts as
    // hidden too.
    group.SetLocalPosition({2000, 0});
    EXPECT_EQ(why(), "hidden");
}

TEST_F(RoutingTest, PicksTheFrontEnabledColliderOnTheMask) {
    const Camera& camera = Node::Create("camera").Add<Camera>();
    // The point lies 0.9 off the things' centre on both axes, a distance of about 1.27. At scale 2
    // the circle of 0.7 reaches 1.4 and is hit, while that of 0.5 reaches 1 and is not.
    const Vec2 point = camera.WorldToScreen({3.9f, 2.9f});
    const auto add = [](int layer) -> Node& {
        Node& node = Node::Create("thing");
        node.SetLayer(layer);
        node.SetPosition({3, 2});
        node.SetLocalScale(2);
        return node;
    };
    auto& raised = add(1).Add<BoxCollider>();
    raised.priority = 1;
    auto& early = add(1).Add<BoxCollider>();
    auto& late = add(2).Add<CircleCollider>(0.7f);
    add(1).Add<CircleCollider>(0.5f);

    EXPECT_THAT(PickAll(camera, point), ElementsAre(&raised, &late, &early));
    raised.SetEnabled(false);
    // The mask leaves out the circle on layer 2, and the raised box is disabled, so the early box
    // remains.
    EXPECT_EQ(PickFront(camera, point, MaskOfLayer(1)), &early);
    early.GetNode().SetActive(false);
    EXPECT_EQ(PickFront(camera, point, MaskOfLayer(1)), nullptr);
}

TEST_F(RoutingTest, WindowEventsArriveInLayoutUnitsAndOnlyOnce) {
    // At scale 0.5 the layout is 540 pixels wide between bars of 100. Pixel (250, 810) becomes
    // ((250 - 100) * 2, (960 - 810) * 2) = (300, 300).
    Display::Ins().SetSize(740, 960);
    auto& log = AddPanel(Screen(), "panel").Add<PressLog>();
    WindowEvents events;
    WindowNews news;
    const auto send = [&](const SDL_Event& event) {
        events.Translate(event, news);
        RunFrames();
    };

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 250, .y = 810}});
    EXPECT_EQ(Input::Ins().PointerPosition(), kInBox);
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 250, .y = 810}});
    EXPECT_EQ(std::exchange(log.heard, ""), "down up click ");

    // SDL gives finger positions as fractions of the window and may repeat a touch as a mouse
    // event marked SDL_TOUCH_MOUSEID. That copy and the right button must not press again; losing
    // focus then ends the touch without a click.
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 250 / 740.0f, .y = 810 / 960.0f}});
    send({.button = {
              .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 250, .y = 810}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 250, .y = 810}});
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(log.heard, "down up ");
    EXPECT_FALSE(Input::Ins().AnyHeld());
    EXPECT_EQ(news.focused, false);
    EXPECT_FALSE(news.quit || news.minimized);
}

TEST_F(RoutingTest, KeysArriveByTheirMeaningAndTheRestByTheirPlace) {
    auto& keys = Screen().Add<KeyLog>();
    Input::Ins().SetFocus(keys);
    WindowEvents events;
    WindowNews news;
    const auto press = [&](SDL_Keycode code, SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            events.Translate({.key = {.type = type, .keysym = {.scancode = place, .sym = code}}}, news);
        }
    };
    // The order follows the expected numbers 0 to 7, with Return and keypad Enter sharing 6.
    for (const SDL_Keycode code : {SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END, SDLK_RETURN,
                                   SDLK_KP_ENTER, SDLK_ESCAPE}) {
        press(code);
    }
    // A key without a number of its own is told by its place: SDL_SCANCODE_A is 4, hence
    // FirstOther + 4. The letter itself arrives separately, as a text event.
    press(SDLK_a, SDL_SCANCODE_A);
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
    std::strcpy(typed.text.text, "é");
    events.Translate(typed, news);
    RunFrames();
    EXPECT_EQ(keys.heard, fmt::format("0 1 2 3 4 5 6 6 7 {} 'é' ", static_cast<int>(KeyboardKey::FirstOther) + 4));
    EXPECT_FALSE(Input::Ins().AnyHeld());
}

}  // namespace
}  // namespace pelora

/*
 * Checks how pages turn by swipes and tabs, how tabbed wells switch, and how navigation ways send
 * game events to buttons and listeners. The page tests put a pager inside a scroll view and a list
 * inside one of its pages, so each swipe has to find the one of the three that can use it. Page
 * changes are noted as "to" when they begin and "at" when they are complete. The navigation tests
 * add events and ways to the definitions first, then follow the messages sent and the frames they
 * arrive in.
 */
#include "definitions/game/navigation_asset.h"
#include "ui/helpers/layout_helpers.h"
#include "ui/navigation/navigation_handler.h"
#include "ui/navigation/navigation_listeners.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;

/// Pages A to D, inside a view that scrolls both ways. B holds a list.
class PagesTest : public WidgetTest {
protected:
    void SetUpWorld() override {
        WidgetTest::SetUpWorld();
        Build([this](Node& root) {
            outer = root.Add<ScrollView>();
            outer->content = Box(root).Size(3000);
            outer->horizontal = true;
            pager = Pager(*outer->content).Size(kScreenSize.x, kScreenSize.y);
            for (const char* name : {"A", "B", "C", "D"}) PagerPage(*pager, name, name, "star");
            list = PageScrollArea(*pager->contentContainer->FindChild("B"));
            // Much taller than the page, so the list has room to scroll vertically.
            Spacer(*list->content, 5000);
        });
        pager->onPageWillChange.Add(*this, [this](UITabItem& tab) { Note("to" + tab.Name()); });
        pager->onPageChanged.Add(*this, [this](UITabItem& tab) { Note("at" + tab.Name()); });
    }

    void Swipe(Vec2 way) { Drag({540, 900}, Vec2{540, 900} + way); }

    /// The active pages with their offsets, once all has come to rest.
    std::string Rested() {
        RunSeconds(0.6);
        std::string pages;
        for (const Node* page : pager->contentContainer->Children()) {
            if (page->ActiveSelf()) pages += page->Name() + std::to_string(RoundToInt(page->AnchoredPosition().x));
        }
        return pages;
    }

    Handle<ScrollView> outer;
    Handle<ScrollView> list;
    Handle<UIPages> pager;
};

TEST_F(PagesTest, AFifthOfThePageTurnsItAndLessSpringsBack) {
    // A fifth of the page width is 1080 / 5 = 216. A swipe of 205 falls short and springs back
    // without any note, while 216 is just enough.
    Swipe({-205, 0});
    EXPECT_EQ(Rested(), "A0");
    EXPECT_EQ(Heard(), "");
    Swipe({-216, 0});
    // The change is announced on release. Its completion follows only after the slide, hence the
    // second look at the notes.
    EXPECT_EQ(Heard(), "toB");
    EXPECT_EQ(Rested(), "B0");
    EXPECT_EQ(Heard(), "atB");
}

TEST_F(PagesTest, ATappedTabSlidesInFromRightBesideAndTheCursorFollows) {
    Tap("dBtn");
    // D is three pages further on but slides in from directly beside A, one page width away.
    EXPECT_NEAR(pager->CurrTabContent()->GetNode().Position().x - pager->TabItem(0).tabContent->GetNode().Position().x,
                1080, 1);
    // The slide to D is still running, so this request is dropped and not queued.
    pager->FocusTab("B");
    EXPECT_EQ(Rested(), "D0");
    EXPECT_EQ(pager->cursor->WorldRect(), pager->TabItem("D")->GetNode().WorldRect());
    EXPECT_FALSE(pager->TabItem("D")->button->Interactable());

    // None of these four calls may start a change: a refresh, a click on the current tab, an
    // unknown name and an index out of range.
    pager->UpdateListTab();
    pager->TabItem("D")->InvokeClick();
    pager->FocusTab("Nowhere");
    pager->FocusTab(9);
    EXPECT_EQ(Rested(), "D0");
    EXPECT_EQ(Heard(), "toD atD");
}

TEST_F(PagesTest, ASwipeThatStartsDuringASlideLeavesNoPageBehind) {
    pager->FocusTab("B");
    PointerDown({900, 900});
    PointerMove({600, 900});
    // The slide to B ends while the finger is still down. The rest of the drag must not turn a
    // page, although 800 is far beyond a fifth.
    RunSeconds(1);
    PointerMove({100, 900});
    PointerUp({100, 900});
    EXPECT_EQ(Rested(), "B0");
}

TEST_F(PagesTest, NeitherASecondFingerNorATurnAboutNorAJumpStrandsAPage) {
    PointerDown({700, 900}, 1);
    // This finger stays down while another one swipes and a jump to C is asked for. Its release
    // must not bring back a page from its own drag.
    PointerMove({600, 900}, 1);
    Swipe({-400, 0});
    pager->FocusTab("C");
    PointerUp({600, 900}, 1);
    EXPECT_EQ(Rested(), "C0");

    pager->playAnimation = false;
    pager->FocusTab("A");
    PointerDown({500, 900});
    // The drag first goes left towards B, then turns to the right, where A has no neighbour. B
    // must be put away again.
    for (const float x : {400, 700, 900}) PointerMove({x, 900});
    PointerUp({900, 900});
    EXPECT_EQ(Rested(), "A0");
    // With playAnimation off an unknown name throws, whereas the animated call in the earlier test
    // ignores it.
    EXPECT_THROW(pager->FocusTab("Nowhere"), std::invalid_argument);
}

TEST_F(PagesTest, SwipesThatThePagerCannotUseScrollWhatItIsIn) {
    // A has no page on its left, and the second swipe is mainly vertical. The pager can use
    // neither, so the outer view moves.
    for (const Vec2& way : {Vec2{300, 0}, Vec2{-50, 300}}) {
        Swipe(way);
        EXPECT_EQ(Rested(), "A0");
        EXPECT_GT(glm::length(outer->content->AnchoredPosition()), 200);
        outer->content->SetAnchoredPosition({});
    }
    // Only A and B can be reached now. An equally diagonal swipe still counts as horizontal and
    // turns to B, but the next one has no page to go to and moves the outer view.
    pager->SetVisiblePage(2);
    Swipe({-300, 300});
    EXPECT_EQ(Rested(), "B0");
    Swipe({-300, 0});
    EXPECT_EQ(Rested(), "B0");
    EXPECT_LT(outer->content->AnchoredPosition().x, -200);

    // A page added later makes every page reachable again.
    const auto late = PagerPage(*pager, "E", "E", "star");
    pager->AddTab(*late.tab, *late.tab->tabContent);
    Swipe({-300, 0});
    EXPECT_EQ(Rested(), "C0");
    // The limit is held between 0 and the number of tabs, which is 5 with E.
    for (const auto& [asked, kept] : {std::pair{-1, 0}, {99, 5}}) {
        pager->SetVisiblePage(asked);
        EXPECT_EQ(pager->VisiblePage(), kept) << asked;
    }
}

TEST_F(PagesTest, AListInAPageKeepsVerticalSwipesAndPassesOnTheOthers) {
    pager->FocusTab(1);
    Rested();
    Swipe({-60, 400});
    EXPECT_EQ(Rested(), "B0");
    // Kept to show that the horizontal swipe below turns the page without moving the list by its
    // small vertical part.
    const float scrolled = list->content->AnchoredPosition().y;
    EXPECT_GT(scrolled, 300);
    Swipe({-400, 60});
    EXPECT_EQ(Rested(), "C0");
    EXPECT_EQ(list->content->AnchoredPosition().y, scrolled);
}

using TabsTest = WidgetTest;

TEST_F(TabsTest, OnlyTheSelectedPageShowsAlsoForATabAddedLater) {
    Handle<UITab> tabs;
    Build([&](Node& root) {
        tabs = TabbedWell(root);
        tabs->defaultIndex = 1;
        for (const char* name : {"One", "Two"}) Heading(WellPage(*tabs, name, name), name);
    });
    const auto late = WellPage(*tabs, "Three", "Three");
    Heading(late, "Three");
    // The page is added after the well was built with Two selected, so it must start hidden and
    // not show beside it.
    tabs->AddTab(*late.tab, *late.tab->tabContent);
    RunFrames();
    EXPECT_EQ(Texts(*tabs->contentContainer), "Two");
    Tap("threeBtn");
    EXPECT_EQ(Texts(*tabs->contentContainer), "Three");
    EXPECT_EQ(tabs->CurrTabIndex(), 2);
    std::string selected;
    for (const Handle<UITabItem>& tab : tabs->TabItems()) selected += tab->Selected() ? "x" : "-";
    EXPECT_EQ(selected, "--x");
}

class NavigationTest : public WidgetTest {
protected:
    // Adds a way with the given id. Each step is the id of a game event and the delay in seconds
    // before it.
    static void Configure(int id, std::initializer_list<std::pair<int, float>> steps) {
        NavigationData& navigation = NavigationAsset::Ins().navigationDatas.emplace_back(id, "Way");
        for (const auto& [event, delay] : steps) {
            navigation.paths.emplace_back().gameEventId = event;
            navigation.paths.back().delayTime = delay;
        }
    }

    static int AddEvent(std::string name) { return GameDefinitionAsset::Ins().events.emplace_back(std::move(name)).id; }
};

TEST_F(NavigationTest, StepsKeepTheirDelaysAndAnUnknownEventEndsTheWay) {
    const int a = AddEvent("a"), b = AddEvent("b");
    // The id -7 belongs to no event and ends the way, so the last step is never sent.
    Configure(1, {{a, 0}, {b, 0.5f}, {a, 0}, {-7, 0}, {b, 0}});
    RunFrames();
    GameEvents::OnAny().Add(*this, [this, start = Time::Frame()](const GameEventMessage& message) {
        Note(message.name + std::to_string(Time::Frame() - start));
    });
    NavigationHandler::Ins().DoNavigate(1);
    RunSeconds(1);
    // Each step takes at least a frame: a in frame 1, b after 0.5 seconds or 30 more frames in 31,
    // and the second a in 32 despite its delay of 0.
    EXPECT_EQ(Heard(), "a1 b31 a32");

    Templates::Ins().Add(TemplateKind::Popup, "Popup", [](Node&) {});
    BasePopup::Show("Popup");
    // No way has the id 404, yet asking for it still closes the open popup.
    NavigationHandler::Ins().DoNavigate(404);
    RunSeconds(1);
    EXPECT_EQ(Popups::Ins().VisibleCount(), 0);
}

TEST_F(NavigationTest, AnObserverHearsItsScopeUntilItUnsubscribes) {
    struct Listener : Owner {
        void Hear(NavigationHandler& from) { heard.push_back(&from); }
        std::vector<const NavigationHandler*> heard;
    } listener;
    NavigationHandler& navigation = NavigationHandler::Ins();
    const NavigationHandler::Handler hear{&listener, &Listener::Hear};
    navigation.Subscribe("Shop", hear, false);
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    // The flag true calls the handler at once, which makes the first entry. The message for Shop
    // adds just one more, so subscribing the same handler twice does not double it.
    navigation.Subscribe("Shop", hear, true);
    navigation.Notify({"Quests"});
    navigation.Notify({"Shop"});
    EXPECT_THAT(listener.heard, testing::ElementsAre(&navigation, &navigation));

    navigation.Unsubscribe("Shop", hear);
    navigation.Notify({"Shop"});
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(NavigationTest, ButtonsOfOneNameShareAnEventAndOnlyAWholeClickIsReported) {
    Node& screen = Build([this](Node& root) {
        TextButton(root, "Play", {}).Add<NavigationButtonListener>().SetUp();
        TextButton(root, "Play", {}).Add<NavigationButton>().SetUp();
        for (Button* button : root.FindAllInChildren<Button>()) button->onClick.Add(*this, [this] { Note("click"); });
    });
    Button::OnAnyAction().Add(*this, [this](Button&, ButtonAction) { Note("reported"); });
    // Both buttons set up the event under their name, and the second must find the entry of the
    // first instead of adding another.
    EXPECT_EQ(std::ranges::count(GameDefinitionAsset::Ins().events, "Play", &GameEvent::name), 1);

    GameEvents::Send("Play");
    // The event clicks both buttons, but just one of the clicks is also reported through
    // OnAnyAction.
    EXPECT_EQ(Heard(), "click reported click");
    screen.SetActive(false);
    GameEvents::Send("Play");
    EXPECT_EQ(Heard(), "");
}

TEST_F(NavigationTest, AFittedItemIsReportedOnceItsSizeHasSettled) {
    Handle<NavigationListener> listener;
    Build([&](Node& root) {
        listener = Box(root).Size(100).Add<NavigationListener>();
        listener->navigationPathId = AddEvent("Offer");
        listener->GetNode().Add<FixContentSizeFitter>();
    });
    Node& item = listener->GetNode();
    listener->layoutFocusEvent.Add(*this, [this](Node& node) { Note(fmt::to_string(node.Size().y)); });
    listener->focusEvent.Add(*this, [this](Node&) { Note("later"); });

    GameEvents::Send("Offer");
    // The height changes in each of these frames, so the listener holds its report back. The first
    // frame without a change delivers it with the final 400.
    for (const float height : {200, 300, 400}) {
        item.SetSize({100, height});
        RunFrames();
    }
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), "400 later");

    item.SetActive(false);
    item.SetActive(true);
    GameEvents::Send("Offer");
    RunFrames(2);
    // After being switched off and on the item reports its layout again, but focusEvent has not
    // fired a second time within these frames.
    EXPECT_EQ(Heard(), "400");
}

}  // namespace
}  // namespace pelora

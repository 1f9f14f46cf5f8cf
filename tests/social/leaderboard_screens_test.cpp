/*
 * Tests the leaderboard widgets on real canvases: the paged lists, the rows around the player, the
 * player's own row and the window that animates a climb in rank. Each test seeds the service,
 * builds a widget through Show and runs frames, since a list loads nothing before its first frame.
 * Stalled replies stand for a slow network, so that a change of period or a scroll can happen
 * while a request is under way. The rank-up tests first make the client remember an old rank and
 * then move the player, as the window compares the two.
 */
#include <ranges>

#include "engine/audio/audio.h"
#include "engine/data/calendar.h"
#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "social/leaderboards/lists/leaderboard_layout.h"
#include "social/leaderboards/rank_up/rank_up_anim_controller.h"
#include "support/leaderboard_test.h"

namespace pelora {
namespace {

using namespace theme;

class LeaderboardScreensTest : public LeaderboardTest, public Gestures {
protected:
    /// Builds on a canvas of its own, with no hook running before `build` has returned.
    template <class Widget>
    Widget& Show(const std::function<void(Node&)>& build) {
        Node& canvas = Node::Create("Screen").Add<Canvas>().GetNode();
        Node& root = Instantiate({"Widget", [&](Node& node) { node.Stretch(), build(node); }}, canvas);
        // The result is dereferenced unchecked, so `build` must add a Widget somewhere below the
        // root.
        return *root.FindInChildren<Widget>(Search::All);
    }

    template <class List>
    List& ShowList() {
        return Show<List>([](Node& root) { ScoreListArea<List>(root, kBoard); });
    }

    void ScrollToEnd(ScoreList& list) {
        // Needs at least one item. The frames afterwards give a page that the scroll asks for time
        // to arrive.
        list.ScrollTo(list.ItemCount() - 1);
        RunFrames(5);
    }

    /// 60 players in the week before this one, and 30 in this.
    void SeedTwoWeeks() {
        Seed(59);
        // The player makes the 60th row at rank 40 in the older week, and the 30th at rank 10 in
        // the newer. The tests tell the weeks apart by these ranks.
        PlaceMe(40);
        Calendar::Ins().Skip(TimeSpan::FromDays(7));
        Seed(29);
        PlaceMe(10);
    }
};

TEST_F(LeaderboardScreensTest, ListsPageAsThePlayerScrolls) {
    Seed(60);
    auto& top = ShowList<UITopLeaderboardList>();
    std::string events;
    top.OnScoresPreLoad.Add(*this, [&] { events += "asked "; });
    top.OnScoresLoaded.Add(*this, [&] { events += "loaded "; });
    top.OnViewUpdated.Add(*this, [&](LeaderboardViewHolder& row) { events += row.UI->Score()->UserId() + " "; });
    RunFrames(5);
    EXPECT_THAT(events, testing::StartsWith("asked loaded p1 p2 "));
    EXPECT_EQ(Ranks(top.Scores()), "1-25");
    Faults::Ins().Stall(Call("more"));
    // Reaches the end, leaves it and reaches it again while the page is held back. Only one
    // request may be sent for it.
    for (const float notches : {-100, 100, -100}) TurnWheel(kScreenSize / 2.0f, notches);
    Faults::Ins().Clear();
    RunFrames(5);
    EXPECT_EQ(Ranks(top.Scores()), "1-50");
    EXPECT_EQ(Requests("more"), 1);
    // The first scroll stops at row 50 and brings the last ten rows. The second is needed to reach
    // row 60, whose index is 59.
    ScrollToEnd(top);
    ScrollToEnd(top);
    EXPECT_EQ(top.RowHolder(59)->UI->scoreText->Text(), "9400");
    EXPECT_EQ(Requests("more"), 2);

    auto& range = ShowList<UIRangeLeaderboardList>();
    RunFrames(5);
    // With false as the last argument the new range is only stored. The list loads it when it is
    // next switched on.
    range.SetScoreRange(ScoreAtRank(40), ScoreAtRank(11), false);
    EXPECT_EQ(Requests("range-scores"), 0);
    range.GetNode().SetActive(false);
    range.GetNode().SetActive(true);
    RunFrames(5);
    ScrollToEnd(range);
    EXPECT_EQ(Ranks(range.Scores()), "11-40");
}

TEST_F(LeaderboardScreensTest, AnotherPlayersNameKeepsToOneLineOfItsRow) {
    Seed(4);
    const std::string endless = "Sugar\nPlum" + std::string(5000, 'W');
    for (const auto& [player, name] : {std::pair{"p2", endless}, {"p3", "Tab\tand\u2028break\r\n"}}) {
        Service<LeaderboardStore>().Describe({LeaderboardRestAPI::ToServerId(kBoard)}, player, {.name = name});
    }
    auto& top = ShowList<UITopLeaderboardList>();
    RunFrames(5);
    const Label& cut = *top.RowHolder(1)->UI->nameNormalText;
    // The first 20 characters are kept and the rest becomes an ellipsis. Each line break or tab
    // turns into one space, so the \r\n of the other name leaves two.
    EXPECT_EQ(cut.Text(), "Sugar Plum" + std::string(10, 'W') + "\u2026");
    EXPECT_EQ(top.RowHolder(2)->UI->nameNormalText->Text(), "Tab and break  ");
    EXPECT_EQ(top.RowHolder(3)->UI->nameNormalText->Text(), "A baker");
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_LE(cut.CaretAt(cut.CharacterCount()).min.x, cut.GetNode().LocalRect().max.x);
}

TEST_F(LeaderboardScreensTest, ASlowReplyForAnotherPeriodIsIgnored) {
    SeedTwoWeeks();
    // Puts the weekly top list and own score in the cache, so that a later switch to Weekly can be
    // shown although all requests are held back.
    Await(Leaderboard::LoadTopScores(kBoard, Weekly));
    Await(Leaderboard::LoadMyScore(kBoard, Weekly));
    Faults::Ins().Stall("http.send");
    auto& top = ShowList<UITopLeaderboardList>();
    auto& center = Show<UICenterLeaderboard>([](Node& root) { CenterScoresArea(root, kBoard); });
    auto& mine = Show<UIMyLeaderboardRecord>([](Node& root) { MyScoreRow(root, kBoard); });
    top.SetTimeSpan(Monthly);
    EXPECT_EQ(Requests("top"), 1) << "a list loads nothing before its first frame";
    RunFrames(2);
    EXPECT_FALSE(mine.GetNode().ActiveSelf());

    top.SetTimeSpan(Weekly);
    center.SetTimeSpan(Weekly);
    mine.SetTimeSpan(Weekly);
    // Taken while replies are still stalled, so these rows can come only from the cache. The
    // centre needs no request of its own: rank 10 with two rows on each side, 8-12, lies within
    // the loaded top 25. The late replies for the earlier periods must change none of this.
    const ScoreRows topRows = top.Scores(), centerRows = center.List();
    const ScoreRow myRow = mine.Score();
    Faults::Ins().Clear();
    RunFrames(5);
    EXPECT_EQ(Ranks(topRows), "1-25");
    EXPECT_EQ(Ranks(centerRows), "8-12");
    EXPECT_EQ(top.Scores(), topRows);
    EXPECT_EQ(center.List(), centerRows);
    EXPECT_EQ(mine.Score(), myRow);
    EXPECT_TRUE(mine.GetNode().ActiveSelf());
}

TEST_F(LeaderboardScreensTest, TheCentreIsAroundThePlayersRankInEitherPeriod) {
    SeedTwoWeeks();
    auto& center = Show<UICenterLeaderboard>([](Node& root) { CenterScoresArea(root, kBoard); });
    // Last week's rank of 40 gives 38-42, and this week's 10 gives 8-12. Using the current rank
    // for both would show the wrong rows for last week.
    for (const auto& [form, ranks] : {std::pair{Last, "38-42"}, {Current, "8-12"}}) {
        center.timeForm = form;
        center.SetTimeSpan(Weekly);
        RunFrames(5);
        EXPECT_EQ(Ranks(center.List()), ranks);
    }
}

TEST_F(LeaderboardScreensTest, APageOfAnotherPeriodNeitherExtendsNorBlocksTheList) {
    SeedTwoWeeks();
    auto& top = ShowList<UITopLeaderboardList>();
    top.SetTimeSpan(Weekly);
    top.SetTimeForm(Last);
    RunFrames(5);
    Faults::Ins().Stall(Call("more"));
    // Leaves a page of last week's list under way. If it were added after the switch, ranks up to
    // 50 would appear, and if it blocked the new list's own page, the list would stop at 25. The
    // right result is 1-30.
    ScrollToEnd(top);
    top.SetTimeForm(Current);
    RunFrames(5);
    ScrollToEnd(top);
    Faults::Ins().Clear();
    RunFrames(10);
    EXPECT_EQ(Ranks(top.Scores()), "1-30");
}

TEST_F(LeaderboardScreensTest, TheOwnRowShowsItselfWithoutLoadingAgain) {
    Seed(9);
    PlaceMe(5);
    Await(Leaderboard::LoadCenterScores(kBoard, AllTime, 7));
    // The rows loaded at rank 5 are out of date after this, so the row must show 4.
    PlaceMe(4);
    auto& mine = Show<UIMyLeaderboardRecord>([](Node& root) { MyScoreRow(root, kBoard); });
    RunFrames(5);
    EXPECT_TRUE(mine.GetNode().ActiveSelf());
    EXPECT_EQ(mine.rankText->Text(), "4");
}

class RankUpTest : public LeaderboardScreensTest {
protected:
    // The load in the middle is what makes the client remember `from`. Without it the second
    // submission would leave no old rank to climb from.
    void Climb(int from, int to) {
        PlaceMe(from);
        Await(Leaderboard::LoadMyScore(kBoard, AllTime));
        PlaceMe(to);
    }

    /// Shows the window, and runs until it has prepared itself.
    RankUpAnimController& Prepare(const std::function<void(RankUpAnimController&)>& configure = [](auto&) {}) {
        // `configure` runs while the window is being built, before its hooks, so settings such as
        // manualPlay are in place when it starts.
        auto& controller = Show<RankUpAnimController>([&](Node& root) { configure(AddRankUpWindow(root, kBoard)); });
        events.clear();
        controller.OnReadyDone.Add(*this, [this] { events += "ready "; });
        controller.OnStart.Add(*this, [this] { events += "start "; });
        controller.OnRankStep.Add(*this, [this] { ++steps; });
        controller.OnEnded.Add(*this, [this] { events += "end"; });
        // Waits for whichever event comes first, because a window with nothing to show must report
        // back as well.
        EXPECT_TRUE(RunUntil([&] { return !events.empty(); }));
        return controller;
    }

    /// The rows that can be seen, from the top, as "rank:id".
    static std::string Window(RankUpAnimController& controller) {
        // Sorted by height with the greatest first, which gives the order from the top. A fully
        // transparent row keeps its place in the layout but cannot be seen, so it is skipped.
        std::multimap<float, std::string, std::greater<>> rows;
        const Rect window = controller.list->GetNode().WorldRect();
        for (const auto* record : controller.GetNode().FindAllInChildren<UILeaderboardRecord>()) {
            const Node& node = record->GetNode();
            const auto* group = node.Get<CanvasGroup>();
            if ((group && group->alpha == 0) || !window.Contains(node.Position())) continue;
            rows.emplace(node.Position().y, record->rankText->Text() + ":" + record->Score()->UserId());
        }
        return fmt::format("{}", fmt::join(std::views::values(rows), " "));
    }

    std::string events;
    int steps = 0;
};

TEST_F(RankUpTest, CountsDownWhileItScrollsPastTheOvertaken) {
    Seed(40);
    Climb(30, 10);
    auto& controller = Prepare([](auto& manual) { manual.manualPlay = true; });
    RunSeconds(2);
    EXPECT_EQ(Window(controller), "");

    // The animation must run even when game time stands still. The second call to play and the
    // turn of the wheel, both made midway, must neither restart it nor move the list.
    Time::SetScale(0);
    controller.PlayRankUpAnimation();
    EXPECT_EQ(Window(controller), "27:p26 28:p27 29:p28 30:me");
    RunSeconds(1.5);
    controller.PlayRankUpAnimation();
    TurnWheel(kScreenSize / 2.0f, 1);
    RunSeconds(3);
    EXPECT_EQ(Window(controller), "8:p8 9:p9 10:me 11:p10");
    EXPECT_EQ(events, "ready start end");
    // One step for each rank passed, 30 down to 10.
    EXPECT_EQ(steps, 20);
    EXPECT_THAT(Audio::Ins().History(), testing::IsSupersetOf({"Sfx/Swish", "Sfx/SpinnerSingle", "Sfx/RewardClaim"}));
}

TEST_F(RankUpTest, AShortClimbPushesTheOvertakenDownInPlace) {
    Seed(5);
    Climb(4, 1);
    auto& controller = Prepare();
    // All the rows fit in view, so nothing scrolls: the others start at their old ranks and move
    // down by one. The whole climb counts as a single step and raises no OnStart.
    EXPECT_EQ(Window(controller), "1:p1 2:p2 3:p3 4:me");
    RunSeconds(3);
    EXPECT_EQ(Window(controller), "1:me 2:p1 3:p2 4:p3");
    EXPECT_EQ(events, "ready end");
    EXPECT_EQ(steps, 1);
}

TEST_F(RankUpTest, StartsFromTheEndOfTheLoadedRows) {
    Seed(520);
    PlaceMe(490);
    // Without a remembered rank the climb starts from last place, 520 others and the player.
    EXPECT_EQ(Prepare().myScore->rankText->Text(), "521") << "no rank is remembered";
    Climb(12, 10);
    // The number shown at the start need not be the old rank. Climbing to 10, a start from 12
    // shows 27 and one from 510 shows 207.
    EXPECT_EQ(Prepare().myScore->rankText->Text(), "27");
    Climb(510, 10);
    EXPECT_EQ(Prepare().myScore->rankText->Text(), "207");
    EXPECT_EQ(Prepare([](auto& trial) { trial.testModeEnabled = true; }).myScore->rankText->Text(), "21");
    EXPECT_EQ(Await(Leaderboard::LoadMyScore(kBoard, AllTime))->Rank(), 10);
}

TEST_F(RankUpTest, HidesWhenThereIsNoClimb) {
    const auto hides = [&] {
        const auto& controller = Prepare();
        return !controller.HaveRankUp && !controller.GetNode().ActiveSelf();
    };
    Seed(40);
    EXPECT_TRUE(hides()) << "no score";
    Climb(10, 10);
    EXPECT_TRUE(hides()) << "the same rank";
    Climb(30, 10);
    Faults::Ins().Fail(Call("scores"), 1);
    EXPECT_TRUE(hides()) << "no rows";
    // The climb comes before the canned reply, because it has to load a real score. The rank in
    // that reply is the lowest a 32-bit int can hold, where plain subtraction or negation could
    // overflow.
    Climb(30, 10);
    AnswerReadsWith(R"({"scores": [{"userId": "me", "rank": -2147483648}]})");
    EXPECT_TRUE(hides()) << "an absurd rank";
}

}  // namespace
}  // namespace pelora

/*
 * Builds battle pass and track views from the showcase layouts and checks their texts, fills and
 * reward states while stats change underneath them. A test sets up content or stats, then calls
 * Show, which puts the view on a fresh screen and runs its first frames, and afterwards drives it
 * with taps, scrolls and time. Rows are looked up by index through the virtual list, so a lookup
 * works just for rows in sight. The two list suites run on both the scroller and the plain list.
 */
#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "progression/arena/views/battle_pass_layout.h"
#include "progression/tracks/views/tracks_layout.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::ElementsAre;

constexpr float kHeight = 1000;
// Stars that complete the ordinary levels. What lies beyond counts toward the final reward, so 155
// + 120 stars read as 120 of 100.
constexpr int kAllLevels = 155;

class LadderViewTest : public PlayerTest, public Gestures {
protected:
    void PrepareWorld() override { Content::Ins().AddPack(Folder()); }

    /// Builds a screen with the first T on it, and runs its first frames.
    template <class T>
    T& Show(std::function<void(Node&)> build) {
        screen = Instantiate({"Screen", [=](Node& root) { root.Add<Canvas>(), build(root); }});
        RunFrames(2);
        return *screen->FindInChildren<T>(Search::All);
    }

    template <class Row>
    int Entering() const {
        return std::ranges::count_if(screen->FindAllInChildren<Row>(),
                                     [](const Row* row) { return row->showAnimations[0]->Playing(); });
    }

    Handle<Node> screen;
};

/// "locked", "due" or "claimed".
std::string StateOf(const UIBaseRewardNode& node) {
    // An inactive part adds an empty word, so a match also proves that the states exclude one
    // another: two active parts would read "lockeddue".
    const auto word = [](const Handle<Node>& part, const char* text) { return part->ActiveSelf() ? text : ""; };
    return std::string(word(node.lockedNode, "locked")) + word(node.claimNode, "due") +
           word(node.claimedNode, "claimed");
}

std::string StateOf(const LadderRow& row) {
    return StateOf(*row.reward) + " " + StateOf(*row.premiumReward);
}

template <class Row>
Row& RowAt(const VirtualList& list, int index) {
    // A row that was scrolled away has no holder. Throwing gives a clear test failure in place of
    // a null access on the next line.
    if (!list.HolderOf(index)) throw std::logic_error("That row is out of sight");
    return *list.HolderOf(index)->root->FindInChildren<Row>();
}

/// With true for the scroller, and false for the list of holders.
class PassListTest : public LadderViewTest, public testing::WithParamInterface<bool> {
protected:
    BattlePassListBase& ShowList() {
        return Show<BattlePassListBase>([](Node& root) {
            GetParam() ? void(theme::BattlePassScroller(root, kHeight)) : void(theme::BattlePassList(root, kHeight));
        });
    }
};
INSTANTIATE_TEST_SUITE_P(BothKinds, PassListTest, testing::Bool());

TEST_P(PassListTest, ShowsEachRewardsStateAndClaimsByATap) {
    const BattlePassListBase& list = ShowList();
    const auto row = [&](int index) -> UIBattlePassLevel& { return RowAt<UIBattlePassLevel>(list, index); };
    EXPECT_EQ(StateOf(row(0)), "locked locked");

    UserArena::Ins().UpdateSeason();
    // Levels 1 and 2 cost 5 and 10 stars, so 15 complete rows 0 and 1 and leave row 2 locked.
    UserData::SetStat(kPassStars, 15);
    RunSeconds(1);
    Tap(*row(1).reward->claimButton);
    EXPECT_EQ(StateOf(row(0)), "due locked");
    EXPECT_EQ(StateOf(row(1)), "claimed locked");
    EXPECT_TRUE(row(1).lastestUnlockNode->ActiveSelf() && !row(0).lastestUnlockNode->ActiveSelf());

    UserData::SetStat(kGoldenPass, 1);
    Tap(*row(1).premiumReward->claimButton);
    EXPECT_EQ(StateOf(row(0)), "due due");
    EXPECT_EQ(StateOf(row(1)), "claimed claimed");
    EXPECT_EQ(StateOf(row(2)), "locked locked");

    screen->DestroyNow();
    RunFrames();
    // A star gained after the screen is gone must not lead to a call into the destroyed list.
    UserData::AddStat(kPassStars, 1);
}

TEST_P(PassListTest, OffersTheFinalRewardWithTheVeryGainThatEarnsIt) {
    UserArena::Ins().UpdateSeason();
    // One star short: the final reward asks for 100 beyond the 155, and 99 are there.
    UserData::SetStat(kPassStars, kAllLevels + 99);
    BattlePassListBase& list = ShowList();
    list.ScrollTo(0);
    list.FocusCurrent(0);
    EXPECT_ANY_THROW(Tap("finalClaimButton"));

    const double coins = Coins();
    UserData::AddStat(kPassStars, 1);
    RunFrames();
    Tap("finalClaimButton");
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_FALSE(RowAt<UIBattlePassFinalReward>(list, 7).CanClaimed());
}

TEST_P(PassListTest, HoldsOnlyTheRowsInSightAndLetsEachEnterOnce) {
    ArenaAsset& asset = ArenaAsset::Ins();
    asset.levels.clear();
    // At one star a level, 500 stars complete levels 1 to 500, so the player stands at index 500,
    // which is level 501.
    for (int level = 1; level <= 10'000; ++level) asset.levels.push_back({.level = level, .requireValue = 1});
    asset.finalLevel.level = 10'001;
    UserArena::Ins().UpdateSeason();
    UserData::SetStat(kPassStars, 500);

    BattlePassListBase& list = ShowList();
    EXPECT_EQ(RowAt<UIBattlePassLevel>(list, 500).levelText->Text(), "501");
    EXPECT_EQ(RowAt<UIBattlePassLevel>(list, 500).Level()->level, 501);
    EXPECT_GT(Entering<UIBattlePassLevel>(), 0);
    RunFrames(4);
    list.ScrollTo(9'000);
    list.FocusCurrent(0);
    EXPECT_EQ(Entering<UIBattlePassLevel>(), 0);
    // The scroll took the rows away four frames into their entrance. A row cut short like that
    // must come back at full size, not at the scale it had reached.
    EXPECT_NEAR(RowAt<UIBattlePassLevel>(list, 500).reward->GetNode().LocalScale().x, 1, 1e-4);
    EXPECT_LE(screen->FindAllInChildren<UIBattlePassLevel>(Search::All).size(), 6u);

    screen->DestroyNow();
    ShowList();
    // On a second showing the scroller, for which the parameter is true, plays its entrance again,
    // and the plain list does not.
    EXPECT_EQ(Entering<UIBattlePassLevel>() > 0, GetParam());
}

TEST_F(LadderViewTest, ThePassButtonWaitsForTheTokensAndFillsOnceALevelEveryTime) {
    UserArena::Ins().UpdateSeason();
    UserData::SetStat(kPassStars, 4);
    const auto& button = Show<UIBattlePassButton>([](Node& root) { theme::BattlePassButton(root, root); });
    const auto shown = [&] { return button.levelText->Text() + ": " + button.progress->progressText->Text(); };
    const auto reaches = [&](const char* text) { return RunUntil([&] { return shown() == text; }, 6); };

    UserData::SetStat(kPassStars, 21);
    RunFrames(5);
    EXPECT_EQ(shown(), "1: 4 / 5");
    EXPECT_TRUE(button.highlightNode->ActiveSelf());
    EXPECT_TRUE(reaches("1: 5 / 5"));
    // 21 stars are 5 + 10 + 6: the bar fills level 1, then crosses level 2, here at 7 of 10, and
    // comes to rest at 6 of 20. The level number already reads 3 while level 2 is crossed.
    EXPECT_TRUE(reaches("3: 7 / 10"));
    EXPECT_NEAR(button.progress->progressBar->image->fillAmount, 0.7, 1e-4);
    EXPECT_TRUE(reaches("3: 6 / 20"));
    RunSeconds(2);

    // A claim changes no stars, so it must not start the fill again.
    UserArena::Ins().ClaimReward(1, false);
    EXPECT_EQ(shown(), "3: 6 / 20");
    UserData::SetStat(kPassStars, 23);
    EXPECT_TRUE(reaches("3: 8 / 20"));
    RunSeconds(2);
    UserArena::Ins().UpdateNewSeason();
    EXPECT_EQ(shown(), "1: 0 / 5");
}

TEST_F(LadderViewTest, ThePassCardShowsAGainAtOnceAndNeverLessThanNothingToGo) {
    UserArena::Ins().UpdateSeason();
    const auto& card = Show<UIBattlePassProgress>([](Node& root) { theme::BattlePassProgressCard(root); });
    // 7 stars complete level 1 with 5 and leave 2 of the 10 for level 2, hence 8 to go. No frame
    // runs before the check, so the card has to answer the stat change directly.
    UserData::SetStat(kPassStars, 7);
    EXPECT_EQ(card.requireText->Text(), "Collect 8 more stars");

    card.requireText->GetNode().Add<LocalizedLabel>("{progress} to go");
    // With 20 stars more than needed, plain subtraction would give -20 to go. The text stops at 0
    // while the bar still shows the full 120.
    UserData::SetStat(kPassStars, kAllLevels + 120);
    EXPECT_EQ(card.progress->progressText->Text(), "120 / 100");
    EXPECT_EQ(card.requireText->Text(), "0 to go");
}

StatProgressGroupDetail& Track(int id) {
    return *FindById(StatProgressAsset::Ins().groups, id);
}

class TrackListTest : public LadderViewTest, public testing::WithParamInterface<bool> {
protected:
    TrackListBase& ShowList(int trackId = kRank) {
        return Show<TrackListBase>([=](Node& root) {
            GetParam() ? void(theme::TrackScroller(root, trackId, kHeight))
                       : void(theme::TrackList(root, trackId, kHeight));
        });
    }
};
INSTANTIATE_TEST_SUITE_P(BothKinds, TrackListTest, testing::Bool());

TEST_P(TrackListTest, FillsAcrossHalfOfEachCellWhateverTheirSizes) {
    Templates::Ins().Add(TemplateKind::Piece, "Tall", [](Node& root) {
        root.SetSize({820, 400});
        root.Add<UIStatProgress>();
    });
    // The steps at 10 and 30.
    Track(kFame).progresses[2].customPrefab = {"Tall"};
    TrackListBase& list = ShowList();

    // The row of step 10 is 250 high and that of step 30 is 400. Their border stands for 20,
    // midway between the two values, so each half row covers 10 points. Fame 15 therefore lies
    // 62.5 below the first row's centre, 20 lies 125 below it, and 25 lies 125 + 100 below. The
    // integer 250 / 4 gives 62, which is within the tolerance of 1.
    for (const auto& [fame, below] : {std::pair{10, 0}, {15, 250 / 4}, {20, 125}, {25, 125 + 100}}) {
        list.GetNode().SetActive(false);
        UserData::SetStat(kFame, fame);
        list.GetNode().SetActive(true);
        RunFrames();
        const float end = RowAt<UIStatProgress>(list, 1).GetNode().Position().y - below;
        const Rect bar = list.fillBar->GetNode().WorldRect();
        EXPECT_NEAR(bar.max.y - list.fillBar->fillAmount * bar.Height(), end, 1) << fame;
        EXPECT_NEAR(list.cursor->Position().y, end, 1) << fame;
        EXPECT_EQ(list.currentValueText->Text(), std::to_string(fame));
    }
}

TEST_P(TrackListTest, HoldsOnlyTheStepsInSightAndLeadsBackToThePlayers) {
    std::vector<ProgressDetail>& steps = Track(kFame).progresses;
    steps.resize(10'000, steps.back());
    // Step 500 needs 5,000 and step 501 needs 5,010, so 5,005 puts the player between them.
    for (int i = 0; i < std::ssize(steps); ++i) steps[i].id = i, steps[i].requireValue = i * 10;
    UserData::SetStat(kFame, 5'005);
    TrackListBase& list = ShowList();
    EXPECT_GT(Entering<UIStatProgress>(), 0);

    // Far past the player the bar in sight is empty, and far before the player it is full. The
    // cursor is hidden in both cases.
    for (const auto& [index, fill] : {std::pair{9'000, 0}, {10, 1}}) {
        list.ScrollTo(index);
        RunFrames();
        EXPECT_EQ(list.fillBar->fillAmount, fill);
        EXPECT_FALSE(list.cursor->ActiveSelf());
        Tap("focusButton");
        RunSeconds(0.6);
        EXPECT_NEAR(RowAt<UIStatProgress>(list, 500).GetNode().Position().y, list.GetNode().Position().y, 1);
        EXPECT_FALSE(list.focusButton->GetNode().ActiveSelf());
    }
    EXPECT_LE(screen->FindAllInChildren<UIStatProgress>(Search::All).size(), 6u);
}

TEST_P(TrackListTest, APassiveStepIsReachedByItsLevelOnTheBufferedStat) {
    Track(kRank).linkedProgress = false;
    Track(kRank).bufferedStatId = kLeague;
    // The two stats differ to show which one counts: with the rank at 3 and the league at 2, row 2
    // stays locked.
    UserData::SetStat(kRank, 3);
    UserData::SetStat(kLeague, 2);
    const TrackListBase& list = ShowList();
    EXPECT_EQ(StateOf(RowAt<UIStatProgress>(list, 1)), "claimed locked");
    EXPECT_EQ(StateOf(RowAt<UIStatProgress>(list, 2)), "locked locked");
}

TEST_P(TrackListTest, RefusesAListWithoutATrackAndARoundBar) {
    ExpectExceptions(2);
    ShowList(kNoId).GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Logged("Stat == -1"));

    TrackListBase& list = ShowList();
    list.fillBar->fillMethod = FillMethod::Radial;
    list.GetNode().SetActive(false);
    list.GetNode().SetActive(true);
    EXPECT_TRUE(Logged("Fill Method 3 is not supported!!"));
}

class TrackBarTest : public LadderViewTest {
protected:
    void ShowBar(int statId) {
        bar = Show<UIUserProgressor>([=](Node& root) { theme::TrackBar(root, statId); });
    }

    /// The range's start, the value and the range's end, once the bar has come to rest.
    std::vector<float> Settled() {
        RunSeconds(1);
        return {bar->progressor->Min(), bar->progressor->Value(), bar->progressor->Max()};
    }

    std::string NextReward() const { return bar->rewards->GetRewardDetail().Rewards().at(0).AmountString(); }
    float CursorFraction() const {
        const Rect lines = bar->lineContainer->WorldRect();
        return (bar->cursor->Position().x - lines.min.x) / lines.Width();
    }

    Handle<UIUserProgressor> bar;
};

TEST_F(TrackBarTest, RunsToTheEndOfALevelBeforeItShowsTheNextWithItsMilestones) {
    UserData::SetStat(kFame, 15);
    ShowBar(kRank);
    EXPECT_THAT(Settled(), ElementsAre(0, 15, 60));
    EXPECT_EQ(NextReward(), "80");
    // The cursor does not follow the points: 15 of 60 would be 1/4, while 2/3 stands for 40
    // points.
    EXPECT_NEAR(CursorFraction(), 2.0 / 3, 1e-3);
    EXPECT_EQ(bar->lineContainer->FindAllInChildren<Image>().size(), 2u);

    // Fame passes the end of rank 1 at 60. After a quarter of a second the bar is still finishing
    // that level under its old name, and then it moves on to the range 60 to 200.
    UserData::SetStat(kFame, 160);
    UserData::SetStat(kRank, 2);
    RunSeconds(0.25);
    EXPECT_NEAR(bar->progressor->Value(), 60, 5);
    EXPECT_EQ(bar->target->Text(), "Rank 1");
    EXPECT_THAT(Settled(), ElementsAre(60, 160, 200));
    EXPECT_EQ(bar->target->Text(), "Rank 2");
    EXPECT_NEAR(CursorFraction(), 1, 1e-3);

    UserData::SetStat(kFame, 200);
    UserData::SetStat(kRank, 3);
    RunSeconds(1);
    EXPECT_EQ(bar->progressor->Progress(), 1);
}

TEST_F(TrackBarTest, FollowsThePointsOfAnActiveTrackAndItsBuffer) {
    Track(kFame).bufferedStatId = kLeague;
    UserData::SetStat(kFame, 40);
    UserData::SetStat(kLeague, 35);
    bar = Show<UIUserProgressor>(
        [](Node& root) { theme::TrackBar(root, kFame)->bufferProgressor = root.Add<ProgressIndicator>(); });
    EXPECT_THAT(Settled(), ElementsAre(0, 40, 60));
    EXPECT_EQ(bar->bufferProgressor->Value(), 35);

    // 70 passes the step at 60, so the range now ends at 100. Its start stays at 0, unlike that of
    // the rank bar above, which moves to 60.
    UserData::SetStat(kFame, 70);
    EXPECT_THAT(Settled(), ElementsAre(0, 70, 100));
    EXPECT_EQ(NextReward(), "150");
}

TEST_F(TrackBarTest, FollowsPointsThatStartAgainAtEachLevelUnlessToldNotTo) {
    // Without accumulation the range starts at 0 in rank 2 as well, where it was 60 to 200 above,
    // and fame may fall from 45 to 5.
    Track(kRank).accumulatable = false;
    ShowBar(kRank);
    UserData::SetStat(kFame, 45);
    EXPECT_THAT(Settled(), ElementsAre(0, 45, 60));
    UserData::SetStat(kRank, 2);
    UserData::SetStat(kFame, 5);
    EXPECT_THAT(Settled(), ElementsAre(0, 5, 200));

    bar->autoUpdate = false;
    UserData::SetStat(kFame, 50);
    EXPECT_THAT(Settled(), ElementsAre(0, 5, 200));
}

}  // namespace
}  // namespace pelora

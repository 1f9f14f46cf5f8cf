/*
 * Fills leaderboards with made-up scores and opens the views that show them. An opener seeds the
 * board and places the player before it creates the view, so that the lists have rows to load. The
 * rank-up openers place the player twice and load the first result in between. Seed and
 * PlacePlayer share one score curve, which lets an opener choose a rank and get the score for it.
 * The promotion sample at the end borrows only the popup frame and helper.
 */
#include "driver/samples/leaderboard_samples.h"

#include "analytics/promotion/igp.h"
#include "cloud/firebase_manager.h"
#include "driver/samples/showroom.h"
#include "platform/local/web/leaderboard_store.h"
#include "screens/development/leaderboard_tab.h"
#include "social/leaderboards/fake_name.h"
#include "social/leaderboards/leaderboard.h"
#include "social/leaderboards/lists/leaderboard_layout.h"
#include "social/leaderboards/rank_up/rank_up_anim_controller.h"
#include "social/promotion/ui_game_selection.h"
#include "ui/theme/theme.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace theme;

constexpr char kBoard[] = "normal";
constexpr int kBakers = 120;

// A falling curve in integer division: rank 1 gives 10000, rank 12 gives 6451, rank 42 gives 3278
// and rank 120 gives 1438. Neighbouring ranks up to 120 stay more than 5 points apart, which
// PlacePlayer relies on.
std::uint64_t ScoreAtRank(int rank) {
    return 200'000 / (rank + 19);
}

// Ranks start at 1 and the name list at 0, so the list must hold at least as many names as there
// are bakers. The ids come from the rank, so seeding a board again reports for the same bakers.
void Seed(const std::string& board, int bakers) {
    for (int rank = 1; rank <= bakers; ++rank) {
        Service<LeaderboardStore>().Report({LeaderboardRestAPI::ToServerId(board)}, fmt::format("baker{}", rank),
                                           ScoreAtRank(rank), LeaderboardStore::Keep::Best,
                                           {.name = FakeName::nameList()[rank - 1]});
    }
    // Without this, a list could go on showing results cached before the seeding.
    Leaderboard::RemoveAllCached(board);
}

// Five extra points put the player just ahead of the baker at that rank: 3283 for rank 42, still
// below the 3333 of rank 41.
void PlacePlayer(const std::string& board, int rank) {
    Leaderboard::SubmitScore(board, ScoreAtRank(rank) + 5, true);
}

// The close handler copies the window, because the local panel is gone by the time of a click.
Node& Frame(Node& root, std::string title) {
    auto panel = PopupFrame(root, std::move(title), {.width = 990});
    panel.closeButton->onClick.Add(root, [window = panel.window] { window->Hide(); });
    return panel;
}

// The name must already be registered as a popup template, since the result of Create is
// dereferenced at once.
void ShowPopup(std::string_view name) {
    Popups::Ins().Show(*Popups::Ins().Create(name));
}

void BuildRankUp(Node& root, std::string board) {
    Node& panel = Frame(root, "Rank up!");
    auto prize = Box(panel).Size(300, 260);
    Sunburst(prize, 380);
    Icon(prize, "trophy", 220);
    Label& verdict = Text(panel, "A new best score!");
    RankUpAnimController& controller = AddRankUpWindow(panel, std::move(board));
    // The opening text stands until the controller is ready, and is replaced at that point only
    // when there is no climb to show. After a climb, onEnded writes the new rank.
    controller.OnReadyDone.Add(verdict, [&] {
        if (!controller.HaveRankUp) verdict.SetText("No new rank this time. Keep baking!");
    });
    controller.OnEnded.Add(
        verdict, [&] { verdict.SetText(fmt::format("You are now number {}!", controller.MyScoreData->Rank())); });
}

// One rank-up case: how many bakers to seed on which board, and the ranks between which the player
// climbs. A smaller rank is better, so "to" is below "from".
struct Climb {
    const char* name;
    const char* board;
    int bakers;
    int from;
    int to;
};

// The order is what makes a climb: the lower score is submitted and loaded before the better one
// goes in, so there is an old rank to start from. For 42 to 12 the player goes from 3283 to 6456
// points. The parameter is a copy because the coroutine outlives the call that started it.
Task<> OpenClimb(Climb climb) {
    Seed(climb.board, climb.bakers);
    PlacePlayer(climb.board, climb.from);
    co_await Leaderboard::LoadMyScore(climb.board, LeaderboardTimespan::AllTime);
    PlacePlayer(climb.board, climb.to);
    ShowPopup(climb.name);
}

/// The tab itself opens with both lists hidden; the sample opens on the top list, as if its button had been tapped.
struct OpensOnTheTopList final : Component {
    void OnFirstFrame() override { GetNode().Require<LeaderboardTab>().ShowTopLeaderboard(); }
};

void BuildTab(Node& root) {
    LeaderboardTab& tab = BuildLeaderboardTab(root, kBoard);
    root.Add<OpensOnTheTopList>();
    tab.submitButton->onClick.Add(tab, [&tab] {
        if (tab.upRankAnimToggle->Value() == 1) World::Current().Post(tab, [] { ShowPopup("RankUpSample"); });
    });
}

void BuildRange(Node& root) {
    Node& panel = Frame(root, "Silver league");
    Text(panel, "Bakers with 1500 to 5000 points");
    auto list = ScoreListArea<UIRangeLeaderboardList>(Well(panel).Size(860, 1060), kBoard).Fill({20, 10, 20, 8});
    list->padding = {.top = 10, .bottom = 10};
    // Of the seeded scores, those of ranks 21 (5000) to 114 (1503) lie within these bounds. The
    // opener's player at rank 25 has 4550 points and so falls inside too.
    list->SetScoreRange(1500, 5000, false);
}

}  // namespace

void AddLeaderboardSamples() {
    Templates& templates = Templates::Ins();
    Showroom& showroom = Showroom::Ins();

    templates.Add(TemplateKind::Screen, "LeaderboardTab", BuildTab);
    showroom.SetOpener("LeaderboardTab", [] {
        Seed(kBoard, kBakers);
        PlacePlayer(kBoard, 42);
        LeaderboardTab::score() = static_cast<int>(ScoreAtRank(42));
        Showroom::Ins().ShowScreen("LeaderboardTab");
    });

    templates.Add(TemplateKind::Popup, "ScoreRangeSample", BuildRange);
    showroom.SetOpener("ScoreRangeSample", [] {
        Seed(kBoard, kBakers);
        PlacePlayer(kBoard, 25);
        ShowPopup("ScoreRangeSample");
    });

    // The second case is short, with five bakers and a climb from 4 to 1, and has a board of its
    // own so that the 120 bakers do not mix in. Both lambdas copy the climb, as the loop variable
    // does not last.
    for (const Climb climb :
         {Climb{"RankUpSample", kBoard, kBakers, 42, 12}, {"RankUpNearSample", "street", 5, 4, 1}}) {
        templates.Add(TemplateKind::Popup, climb.name, [climb](Node& root) { BuildRankUp(root, climb.board); });
        showroom.SetOpener(climb.name, [climb] { OpenClimb(climb); });
    }
}

void AddPromotionSample() {
    Templates::Ins().Add(TemplateKind::Popup, "GameSelectionSample",
                         [](Node& root) { AddGameSelection(Frame(root, "More games")); });
    Showroom::Ins().SetOpener("GameSelectionSample", [] {
        FirebaseManager::Init();
        IGP::Init();
        ShowPopup("GameSelectionSample");
    });
}

}  // namespace pelora

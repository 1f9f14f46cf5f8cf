/*
 * Lays out the trial page from top to bottom: the radios, the lists with their buttons, and the
 * scoring row. Each step adds its widgets to the page's column and stores them in the tab's
 * handles, which the tab connects on its first frame. The leaderboard's id must be in the tab
 * before the lists are built, because they take it from there.
 */
#include "screens/development/leaderboard_tab.h"
#include "social/leaderboards/lists/leaderboard_layout.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

// The rows are measured to fill this width: three radios of 288 with two gaps of 18 make 900, and
// so do two buttons of 441 with one gap.
constexpr float kWidth = 900;

/// The first choice is the one that it starts with.
UIRadioButton& AddRadio(Node& parent, std::string name, std::vector<RadioNode> choices) {
    auto& radio = TextButton(parent, std::move(name), {}, Flavor::Gold).Size(288, 100).Add<UIRadioButton>();
    // Read before the move below empties the vector. There must be at least one choice, as `front`
    // of an empty vector is undefined.
    radio.defaultValue = choices.front().value;
    radio.nodes = std::move(choices);
    return radio;
}

RadioNode Choice(std::string name, auto value) {
    // A scoped enum does not turn into an int by itself; the tab's handlers cast the number back
    // to the same enum.
    return {std::move(name), static_cast<int>(value)};
}

void AddChoices(Node& page, LeaderboardTab& tab) {
    using enum LeaderboardTimespan;
    using enum LeaderboardTimeForm;
    auto choices = Row(page, 18);
    tab.periodTypeButton =
        AddRadio(choices, "periodTypeButton",
                 {Choice("All time", AllTime), Choice("Monthly", Monthly), Choice("Weekly", Weekly)});
    tab.timeTypeButton = AddRadio(choices, "timeTypeButton", {Choice("Current", Current), Choice("Last", Last)});
    tab.upRankAnimToggle = AddRadio(choices, "upRankAnimToggle", {{"Climb: off", 0}, {"Climb: on", 1}});
}

void AddLists(Node& page, LeaderboardTab& tab) {
    auto buttons = Row(page, 18);
    tab.topLeaderboardButton = IconButton(buttons, "topLeaderboardButton", "trophy", "Top").Size(441, 112);
    tab.centerLeaderboardButton = IconButton(buttons, "centerLeaderboardButton", "user", "Around me").Size(441, 112);

    auto well = Well(page).Size(kWidth, 930);
    // Both lists lie in the same well and start hidden, as the tab shows at most one of them.
    tab.topLeaderboard = ScoreListArea<UITopLeaderboardList>(well, tab.leaderboardId).Fill({20, 10, 20, 8}).Hidden();
    tab.topLeaderboard->padding = {.top = 10, .bottom = 10};
    tab.centerLeaderboard = CenterScoresArea(well, tab.leaderboardId).Hidden();
    // The player's own row stands below the well, so it stays in view whichever list is open.
    tab.myLeaderboard = MyScoreRow(Box(page, "MyPlace").Size(kWidth, kScoreRowHeight), tab.leaderboardId);
}

void AddScoring(Node& page, LeaderboardTab& tab) {
    auto scoring = Row(page, 48);
    // Connected right here because the tab has no handle for this button.
    RoundButton(scoring, "changeUserButton", "refresh", Flavor::Strawberry)
        .Size(112)
        ->onClick.Add(&tab, &LeaderboardTab::ChangeUserId);
    auto counter = Counter(scoring, "star", "addScoreButton").Width(340);
    // Takes the shared score rather than the starting one, so a page built after some presses
    // shows what a submission would send.
    counter.label->SetText(std::to_string(LeaderboardTab::score()));
    tab.scoreText = counter.label;
    tab.addScoreButton = counter.addButton;
    tab.submitButton = TextButton(scoring, "submitButton", "Submit").Size(330, 120);
}

}  // namespace

LeaderboardTab& BuildLeaderboardTab(Node& root, const std::string& leaderboardId) {
    auto& tab = root.Add<LeaderboardTab>();
    tab.leaderboardId = leaderboardId;
    Surface(root, "scenes/collection");
    auto page = Column(root, 24).Backed("ui/panel").Pad({56, 124, 56, 72}).Width(1030).At(0, -30);
    Ribbon(page, "Leaderboard").At(kTop, 0, -20);
    AddChoices(page, tab);
    AddLists(page, tab);
    AddScoring(page, tab);
    return tab;
}

}  // namespace pelora

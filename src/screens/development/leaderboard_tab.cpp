/*
 * Connects the buttons and radios of a trial page to the leaderboard lists and submits a score
 * made up by hand. Changing a radio closes both lists and passes the new setting on, so a list has
 * to be opened again with its button. The score lives outside the tab, in one value per world.
 */
#include "screens/development/leaderboard_tab.h"

#include "foundation/helpers/string_ext.h"
#include "social/leaderboards/leaderboard.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr int kScoreStep = 10;
constexpr int kUserIdLength = 12;

// Starts at one step: a submission before any press sends 10, and after three presses 40.
struct TrialScore : PerWorld<TrialScore> {
    int value = kScoreStep;
};

}  // namespace

int& LeaderboardTab::score() {
    return TrialScore::Ins().value;
}

void LeaderboardTab::OnRadioChanged(int value) {
    const auto span = static_cast<LeaderboardTimespan>(value);
    // Only the two lists are hidden; the player's own row stays as it was and takes the new span
    // in place.
    ShowLists(false, false);
    topLeaderboard->SetTimeSpan(span);
    centerLeaderboard->SetTimeSpan(span);
    myLeaderboard->SetTimeSpan(span);
}

void LeaderboardTab::OnTimeTypeChanged(int value) {
    const auto form = static_cast<LeaderboardTimeForm>(value);
    ShowLists(false, false);
    topLeaderboard->SetTimeForm(form);
    myLeaderboard->SetTimeForm(form);
}

void LeaderboardTab::AddScore() {
    score() += kScoreStep;
    scoreText->SetText(std::to_string(score()));
}

void LeaderboardTab::SubmitScore() {
    Leaderboard::SubmitScore(leaderboardId, score(), false);
}

void LeaderboardTab::ChangeUserId() {
    UserData::SetUserId(StringExt::RandomAlphabet(kUserIdLength));
}

void LeaderboardTab::OnFirstFrame() {
    // `BuildLeaderboardTab` fills these handles after it adds the component, so all of them must
    // be set by the first frame.
    centerLeaderboardButton->onClick.Add(this, &LeaderboardTab::ShowCenterLeaderboard);
    topLeaderboardButton->onClick.Add(this, &LeaderboardTab::ShowTopLeaderboard);
    submitButton->onClick.Add(this, &LeaderboardTab::SubmitScore);
    addScoreButton->onClick.Add(this, &LeaderboardTab::AddScore);
    periodTypeButton->onChanged.Add(this, &LeaderboardTab::OnRadioChanged);
    timeTypeButton->onChanged.Add(this, &LeaderboardTab::OnTimeTypeChanged);
    ShowLists(false, false);
}

void LeaderboardTab::ShowLists(bool top, bool center) {
    // Both flags are applied on each call, so opening one list closes the other.
    topLeaderboard->GetNode().SetActive(top);
    centerLeaderboard->GetNode().SetActive(center);
}

}  // namespace pelora

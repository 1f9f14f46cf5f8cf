#include "social/leaderboards/lists/ui_leaderboard_record.h"

#include "social/leaderboards/leaderboard.h"

namespace pelora {

void UILeaderboardRecord::SetData(const ScoreRow& score) {
    score_ = score;
    if (userIdText) userIdText->SetText(score->UserId());
    if (nameText) nameText->SetText(score->UserName());
    if (nameNormalText) nameNormalText->SetText(score->UserName());
    if (scoreText) scoreText->SetText(std::to_string(score->Value()));
    if (rankText) rankText->SetText(std::to_string(score->Rank()));
    onShown(*score);
}

void UIMyLeaderboardRecord::ReloadScore() {
    timeForm == LeaderboardTimeForm::Last ? GetMyLastScore() : GetMyScore();
}

void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    ReloadScore();
}

void UIMyLeaderboardRecord::OnEnable() {
    if (!showingItself_) ReloadScore();
}

Task<> UIMyLeaderboardRecord::GetMyScore() {
    SetShown(Leaderboard::HaveMyScore(leaderboardId, timeSpan));
    return ShowWhenLoaded(Leaderboard::LoadMyScore(leaderboardId, timeSpan));
}

Task<> UIMyLeaderboardRecord::GetMyLastScore() {
    SetShown(Leaderboard::HaveMyLastScore(leaderboardId, timeSpan));
    return ShowWhenLoaded(Leaderboard::LoadMyLastScore(leaderboardId, timeSpan));
}

Task<> UIMyLeaderboardRecord::ShowWhenLoaded(Task<ScoreRow> load) {
    const std::pair period{timeSpan, timeForm};
    const ScoreRow score = co_await load;
    if (period != std::pair{timeSpan, timeForm}) co_return;
    SetShown(score != nullptr);
    if (score) SetData(score);
}

void UIMyLeaderboardRecord::SetShown(bool shown) {
    showingItself_ = true;
    GetNode().SetActive(shown);
    showingItself_ = false;
}

Task<> UICenterLeaderboard::Reload() {
    OnScoresPreLoad();
    const std::pair period{timeSpan, timeForm};
    const auto load =
        timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastCenterScores : Leaderboard::LoadCenterScores;
    ScoreRows rows = co_await load(leaderboardId, timeSpan, maxRow);
    if (period != std::pair{timeSpan, timeForm}) co_return;
    OnScoresLoaded();
    SetList(std::move(rows));
}

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    if (GetNode().ActiveSelf()) Reload();
}

}  // namespace pelora

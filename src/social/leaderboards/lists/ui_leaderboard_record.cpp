/*
 * Shows scores in single rows and in the short list around the player. A record copies a score
 * into whichever labels it has and then raises onShown, while the player's own row and the centre
 * list fetch their data from Leaderboard. Both remember the period they asked for and drop a reply
 * if it has changed meanwhile.
 */
#include "social/leaderboards/lists/ui_leaderboard_record.h"

#include "engine/text/utf8.h"
#include "social/leaderboards/leaderboard.h"

namespace pelora {

// Decoding comes first so that the length counts code points and not bytes. A name of 20 stays
// whole, while one of 25 keeps its first 20 and gains the ellipsis, 21 in all.
std::string ShownName(std::string_view name) {
    std::u32string shown = DecodeUtf8(name);
    for (char32_t& character : shown) {
        const bool breaks = character == U'\u2028' || character == U'\u2029';
        if (character < 0x20 || (character >= 0x7F && character < 0xA0) || breaks) character = U' ';
    }
    if (shown.size() > kLongestShownName) shown.replace(kLongestShownName, std::u32string::npos, U"\u2026");
    return EncodeUtf8(shown);
}

void UILeaderboardRecord::SetData(const ScoreRow& score) {
    score_ = score;
    if (userIdText) userIdText->SetText(ShownName(score->UserId()));
    if (nameText) nameText->SetText(ShownName(score->UserName()));
    if (nameNormalText) nameNormalText->SetText(ShownName(score->UserName()));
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
    // SetShown may activate the node, and the enabling that follows must not start another load.
    if (!showingItself_) ReloadScore();
}

Task<> UIMyLeaderboardRecord::GetMyScore() {
    // The row is shown or hidden at once by what HaveMyScore reports, and the reply then settles
    // it.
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
    // A null score hides the row and leaves its labels as they were.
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
    // A hidden list needs no load here, as OnEnable reloads it with the stored period.
    if (GetNode().ActiveSelf()) Reload();
}

}  // namespace pelora

/*
 * Keeps the rows of a scrolling list and passes each to the holder that displays it.
 */
#include "social/leaderboards/lists/score_list.h"

namespace pelora {

void LeaderboardViewHolder::CollectViews() {
    UI = root->Require<UILeaderboardRecord>();
    canvasGroup_ = root->Get<CanvasGroup>();
}

void LeaderboardViewHolder::SetData(const ScoreRow& score) {
    // The holder may have been blanked by SetEmpty before.
    if (canvasGroup_) canvasGroup_->alpha = 1;
    UI->SetData(score);
}

void LeaderboardViewHolder::SetEmpty() {
    if (canvasGroup_) {
        canvasGroup_->alpha = 0;
    } else {
        Log::Error("CanvasGroup is missing. Add CanvasGroup to SetEmpty for UILeaderboardRecord");
    }
}

void ScoreList::SetScores(ScoreRows scores) {
    // The rows are stored before the reset, because Bind reads them by item index.
    scores_ = std::move(scores);
    ResetItems(std::ssize(scores_));
}

void ScoreList::OnFirstFrame() {
    VirtualList::OnFirstFrame();
    OnListReady();
}

void ScoreList::OnEnable() {
    // Before the first frame nothing is done here, since OnFirstFrame makes the same call.
    if (Initialized()) OnListReady();
}

void ScoreList::AppendScores(const ScoreRows& scores) {
    scores_.insert(scores_.end(), scores.begin(), scores.end());
    AppendItems(std::ssize(scores));
}

}  // namespace pelora

/*
 * Loads score lists page by page and guards them against replies that arrive late. Each load
 * remembers the Selection it was made for and compares it after the wait; shown_ records which
 * selection the rows on screen belong to. Binding the last row leads to the next page, and the
 * subclasses supply the selection and the calls to Leaderboard.
 */
#include "social/leaderboards/lists/paged_lists.h"

#include "social/leaderboards/leaderboard.h"

namespace pelora {

Task<> PagedScoreList::ReloadScores() {
    const std::optional<Selection> asked = Selected();
    if (!Initialized() || !asked) co_return;
    OnScoresPreLoad();
    ScoreRows rows = co_await LoadScores();
    // If the period went from (3, 0) to (2, 0) during the wait, these rows belong to a list no
    // longer wanted. OnScoresLoaded is then not raised for this load.
    if (asked != Selected()) co_return;
    OnScoresLoaded();
    // This comes before the rows are set, since binding the last one calls ExtendIfAtEnd, which
    // gives up while shown_ differs from the selection.
    shown_ = asked;
    SetScores(std::move(rows));
}

void PagedScoreList::Bind(LeaderboardViewHolder& holder) {
    ScoreList::Bind(holder);
    if (holder.itemIndex == ItemCount() - 1) ExtendIfAtEnd();
}

Task<> PagedScoreList::ExtendIfAtEnd() {
    const std::optional<Selection> asked = Selected();
    if (loadingNewScores_ || asked != shown_ || !HolderOf(ItemCount() - 1) || HasAllScores()) co_return;
    loadingNewScores_ = true;
    const ScoreRows page = co_await LoadMoreScores();
    // Cleared before either branch, as both can lead back into ExtendIfAtEnd, which the flag would
    // stop.
    loadingNewScores_ = false;
    // The second test is needed too: after a switch away and back, the selection can equal asked
    // again while the rows of the other list are still on screen.
    if (asked == Selected() && asked == shown_) {
        AppendScores(page);
    } else {
        // The list that is shown now may have reached its own end while this page held it up.
        ExtendIfAtEnd();
    }
}

void UITopLeaderboardList::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    // An inactive list only stores the value; OnEnable reloads it later through OnListReady.
    if (GetNode().ActiveSelf()) ReloadScores();
}

void UITopLeaderboardList::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    if (GetNode().ActiveSelf()) ReloadScores();
}

Task<ScoreRows> UITopLeaderboardList::LoadMoreScores() {
    return timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadMoreLastScores(leaderboardId, timeSpan)
                                                 : Leaderboard::LoadMoreScores(leaderboardId, timeSpan);
}

std::optional<PagedScoreList::Selection> UITopLeaderboardList::Selected() const {
    return Selection(static_cast<int>(timeSpan), static_cast<int>(timeForm));
}

Task<ScoreRows> UITopLeaderboardList::LoadScores() {
    return timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastTopScores(leaderboardId, timeSpan)
                                                 : Leaderboard::LoadTopScores(leaderboardId, timeSpan);
}

bool UITopLeaderboardList::HasAllScores() const {
    return Leaderboard::HasAllScores(leaderboardId, timeSpan, timeForm);
}

void UITopLeaderboardList::Bind(LeaderboardViewHolder& holder) {
    PagedScoreList::Bind(holder);
    OnViewUpdated(holder);
}

// Without a reload the old rows stay, but they get no further pages, because shown_ no longer
// matches the new bounds.
void UIRangeLeaderboardList::SetScoreRange(std::uint64_t minScore, std::uint64_t maxScore, bool reloadIfPossible) {
    minScore_ = minScore;
    maxScore_ = maxScore;
    if (reloadIfPossible) ReloadScores();
}

Task<ScoreRows> UIRangeLeaderboardList::LoadMoreScores() {
    return Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore_, maxScore_);
}

std::optional<PagedScoreList::Selection> UIRangeLeaderboardList::Selected() const {
    // Only 0 and 0 together mean no range; 0 to 500 is loaded as usual.
    if (minScore_ == 0 && maxScore_ == 0) return std::nullopt;
    return Selection(minScore_, maxScore_);
}

Task<ScoreRows> UIRangeLeaderboardList::LoadScores() {
    return Leaderboard::LoadScoresByRange(leaderboardId, minScore_, maxScore_);
}

bool UIRangeLeaderboardList::HasAllScores() const {
    return Leaderboard::HasAllScoresByRange(leaderboardId, minScore_, maxScore_);
}

}  // namespace pelora

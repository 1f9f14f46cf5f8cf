/*
 * Loads the player's score and the rows around it, works out how far the player climbed, and
 * animates a floating row from the old place to the new one. Once the list is ready, Prepare runs
 * and ends either in Stage, which stores a climb in prepared_ if it finds both places, or in
 * GiveUp; both raise OnReadyDone. A stored climb is taken out before it plays, so it plays once.
 * PlayNear shifts rows inside a still window, while PlayFar scrolls the list as CountDown lowers
 * the rank. A smaller rank is a better one.
 */
#include "social/leaderboards/rank_up/rank_up_anim_controller.h"

#include <cmath>
#include <limits>

#include "engine/tween/node_tweens.h"
#include "social/leaderboards/leaderboard.h"

namespace pelora {
namespace {

// Both uses must agree: Prepare starts loading this many places above the new rank, and Stage
// takes the same number off the row count.
constexpr int kPadTop = 3;
constexpr int kMinFakeRow = 20;
constexpr int kMaxScores = 200;
constexpr int kNone = UILeaderboardRankUpList::kNone;

/// Ranks come from the service, and sums of them must not overflow.
bool IsPlausible(int rank) {
    return rank >= 0 && rank < std::numeric_limits<int>::max() / 2;
}

int IndexOfRank(const ScoreRows& rows, int rank) {
    const auto found = std::ranges::find(rows, rank, &LeaderboardScore::Rank);
    return found == rows.end() ? kNone : static_cast<int>(found - rows.begin());
}

template <class Effect>
void PlayIfSet(const Handle<Effect>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void RankUpAnimController::PlayRankUpAnimation() {
    if (manualPlay && prepared_) Play(*std::exchange(prepared_, std::nullopt));
}

void RankUpAnimController::NotifyOnStart() {
    PlayIfSet(startSfx);
    OnStart();
}

void RankUpAnimController::NotifyOnRankStep() {
    PlayIfSet(rankStepSfx);
    OnRankStep();
}

void RankUpAnimController::EndScroll() {
    PlayIfSet(scrollEndSfx);
    myScoreAnimation->Play(animationEndKey);
}

void RankUpAnimController::NotifyOnEnded() {
    PlayIfSet(endSfx);
    OnEnded();
}

void RankUpAnimController::NotifyOnScaleIn() {
    PlayIfSet(scaleInVfx);
}

void RankUpAnimController::NotifyOnScaleOut() {
    PlayIfSet(scaleOutVfx);
}

void RankUpAnimController::OnCreate() {
    list->GetNode().SetActive(false);
}

void RankUpAnimController::OnEnable() {
    list->SetScrollEnable(true);
    Node& row = myScore->GetNode();
    row.SetActive(false);
    // PlayFar never positions the row and counts on finding it at the window's foot. The scale is
    // reset too, as a climb cut short can leave the row raised.
    row.SetAnchoredPosition({});
    row.SetLocalScale(1);
}

void RankUpAnimController::OnFirstFrame() {
    list->SetDragEnable(false);
    // Subscribed before the list is activated, so that a ready event raised by the activation is
    // not missed.
    list->OnReady.Add(*this, [this] { Prepare(); });
    list->GetNode().SetActive(true);
}

Task<> RankUpAnimController::Prepare() {
    HaveRankUp = false;
    prepared_.reset();
    list->SetScores({});

    int lastRank = co_await FindLastRank();
    MyScoreData = co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan);
    if (!MyScoreData) co_return GiveUp();
    if (testModeEnabled) {
        MyScoreData = CopyWithRank(*MyScoreData, fakeRank);
        lastRank = fakeRank + offset;
    }
    const int rank = MyScoreData->Rank();
    // Equal ranks count as no climb. Test mode skips the comparison, but not the range check that
    // keeps the sum below from overflowing.
    if (!IsPlausible(rank) || !IsPlausible(lastRank) || (rank >= lastRank && !testModeEnabled)) co_return GiveUp();
    Log::Info("MyScoreData.Rank: {} - lastRank: {}", rank, lastRank);

    // From 90 to 50 this asks for 3 + 90 - 50 = 43 rows; from 8 to 5 it would be 6, which is
    // raised to 20.
    const int count = std::clamp(kPadTop + lastRank - rank, kMinFakeRow, kMaxScores);
    ScoreRows rows = co_await Leaderboard::LoadScores(leaderboardId, timeSpan, std::max(rank - kPadTop, 0), count);
    // MyScoreData is a public member that can change during the wait, and Stage dereferences it,
    // so it is tested again.
    if (rows.empty() || !MyScoreData) co_return GiveUp();
    Stage(std::move(rows), rank);
}

/// A player with no remembered rank climbs from the bottom of the board.
Task<int> RankUpAnimController::FindLastRank() {
    const int remembered = Leaderboard::GetLastRank(leaderboardId, timeSpan);
    if (remembered != LeaderboardScore::kNoRank) co_return remembered;
    co_return (co_await Leaderboard::GetLeaderboardAsync(leaderboardId, timeSpan))->MaxRange();
}

void RankUpAnimController::Stage(ScoreRows rows, int rank) {
    const int rowCount = static_cast<int>(rows.size());
    const int diff = rowCount - kPadTop;
    // The start is derived from the rows that arrived: 43 rows at rank 50 give diff 40 and a start
    // at 90, while a climb cut to 200 rows starts at 50 + 197 = 247.
    const int lastRank = rank + diff;
    Log::Info("diff: {} - lastRank: {}", diff, lastRank);

    Node& window = list->GetNode();
    window.SetSize({window.Size().x, Slot() * std::min(rowCount, maxVisibleRow) - list->spacing});
    myScore->SetData(CopyWithRank(*MyScoreData, lastRank));

    const int myScoreIndex = IndexOfRank(rows, rank);
    const int myLastScoreIndex = IndexOfRank(rows, lastRank);
    // Bind reads this while filling rows, so it is set before PlayNear or PlayFar calls SetScores.
    list->HideIndex2 = myLastScoreIndex == kNone ? rowCount - 1 : myLastScoreIndex;
    Log::Info("myScoreIndex: {} - myLastScoreIndex: {}", myScoreIndex, myLastScoreIndex);

    HaveRankUp = myLastScoreIndex != kNone && myScoreIndex != kNone;
    // Before the event, whose handlers may ask for the climb at once.
    if (HaveRankUp) prepared_ = Climb{std::move(rows), rank, diff, myScoreIndex, myLastScoreIndex};
    OnReadyDone();
    if (!manualPlay && prepared_) Play(*std::exchange(prepared_, std::nullopt));
}

void RankUpAnimController::GiveUp() {
    GetNode().SetActive(false);
    OnReadyDone();
}

void RankUpAnimController::Play(const Climb& climb) {
    myScore->GetNode().SetActive(true);
    climb.myLastScoreIndex < maxVisibleRow ? PlayNear(climb) : PlayFar(climb);
}

/// The old place is inside the window, which stays at its top and first shows the rows as they were before the climb.
void RankUpAnimController::PlayNear(const Climb& climb) {
    // With five rows ranked 1 to 5, a new rank of 2 and a start at 4, the player's row goes from
    // index 1 to index 3, and the loop renumbers the two rows it passed from 3 and 4 to 2 and 3.
    ScoreRows before = climb.rows;
    before.erase(before.begin() + climb.myScoreIndex);
    before.insert(before.begin() + climb.myLastScoreIndex, myScore->Score());
    for (int index = climb.myScoreIndex; index < climb.myLastScoreIndex; ++index) {
        before[index] = CopyWithRank(*before[index], climb.rank + index - climb.myScoreIndex);
    }
    list->HideIndex1 = kNone;
    list->SetScrollEnable(false);
    list->SetScores(std::move(before));

    const int visibleRows = std::min(list->ItemCount(), maxVisibleRow);
    // Height is counted in slots from the lowest visible row: with 4 visible, index 3 is at 0 and
    // index 1 is two slots up.
    myScore->GetNode().SetAnchoredPosition({0, Slot() * (visibleRows - 1 - climb.myLastScoreIndex)});
    // The capture copies the climb, which is a temporary in the caller and gone before the delay
    // ends.
    After(startDelay, [=, this] { OvertakeInPlace(climb, visibleRows); });
}

void RankUpAnimController::OvertakeInPlace(const Climb& climb, int visibleRows) {
    for (int index = climb.myScoreIndex; index < climb.myLastScoreIndex; ++index) {
        const LeaderboardViewHolder* holder = list->RowHolder(index);
        if (!holder) continue;
        Node& row = *holder->root;
        TweenMoveY(row, row.AnchoredPosition().y - Slot(), moveDuration, Space::Anchored)
            .SetUnscaled()
            .OwnedBy(WhileEnabled());
        After(moveDuration / 2,
              [record = holder->UI] { record->SetData(CopyWithRank(*record->Score(), record->Score()->Rank() + 1)); });
    }
    Lift(visibleRows - 1 - climb.myScoreIndex);
    After(moveDuration / 2, [this, rank = climb.rank] {
        NotifyOnRankStep();
        ShowRank(rank);
    });
    // Plays the clip directly, since EndScroll would also sound scrollEndSfx though nothing has
    // scrolled.
    After(moveDuration, [this] { myScoreAnimation->Play(animationEndKey); });
}

/// The window starts with the old place at its foot, and scrolls to the top under the floating row.
void RankUpAnimController::PlayFar(const Climb& climb) {
    list->HideIndex1 = climb.myScoreIndex;
    list->SetScrollEnable(true);
    list->SetScores(climb.rows);
    list->ScrollTo(climb.myLastScoreIndex, {1, 1});

    After(startDelay, [this, rank = climb.rank, diff = climb.diff, index = climb.myScoreIndex] {
        NotifyOnStart();
        // A turn of the wheel would end the scroll, and the count with it.
        list->SetScrollEnable(false);
        list->SmoothScrollTo(0, scrollDuration, {0.5f, 0.5f},
                             [=, this](float progress) { return CountDown(rank, diff, progress); });
        Lift(maxVisibleRow - 1 - index);
    });
}

bool RankUpAnimController::CountDown(int rank, int diff, float progress) {
    // With rank 50 and diff 40, a progress of 0.25 shows 50 + 30 = 80, and 1 shows exactly 50. One
    // call may skip several ranks, which still make a single step.
    const int shown = rank + static_cast<int>(std::nearbyint((1 - progress) * static_cast<float>(diff)));
    if (shown != myScore->Score()->Rank()) {
        NotifyOnRankStep();
        ShowRank(shown);
    }
    if (progress >= 1) EndScroll();
    return progress < 1;
}

void RankUpAnimController::Lift(int slots) {
    TweenMoveY(myScore->GetNode(), Slot() * slots, moveDuration, Space::Anchored).SetUnscaled().OwnedBy(WhileEnabled());
    myScoreAnimation->Play(animationStartKey);
}

void RankUpAnimController::ShowRank(int rank) {
    myScore->SetData(CopyWithRank(*myScore->Score(), rank));
}

}  // namespace pelora

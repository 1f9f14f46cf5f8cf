#pragma once

#include "social/leaderboards/lists/score_list.h"

namespace pelora {

/// The short window of rows that a rank-up plays in. Two places can be left blank for the floating row.
class UILeaderboardRankUpList : public ScoreList {
public:
    static constexpr int kNone = -1;

    void SetScrollEnable(bool enabled) { scrollEnabled = enabled; }
    void SetDragEnable(bool enabled) { dragEnabled = enabled; }

    int HideIndex1 = kNone;
    int HideIndex2 = kNone;

    Event<> OnReady;

protected:
    void OnListReady() override { OnReady(); }

    void Bind(LeaderboardViewHolder& holder) override {
        const bool blank = holder.itemIndex == HideIndex1 || holder.itemIndex == HideIndex2;
        blank ? holder.SetEmpty() : ScoreList::Bind(holder);
    }
};

}  // namespace pelora

#pragma once

#include <string>

#include "engine/graphics/canvas_group.h"
#include "engine/ui/scrolling/virtual_list.h"
#include "social/leaderboards/lists/ui_leaderboard_record.h"

namespace pelora {

/// One row of a scrolling list of scores.
class LeaderboardViewHolder : public ViewHolder {
public:
    void CollectViews() override;
    virtual void SetData(const ScoreRow& score);
    /// Leaves the row's place blank, which takes a canvas group on its root.
    void SetEmpty();

    Handle<UILeaderboardRecord> UI;

private:
    Handle<CanvasGroup> canvasGroup_;
};

/// A scrolling list of scores, whose item template has a `UILeaderboardRecord` on its root.
class ScoreList : public VirtualList {
public:
    const ScoreRows& Scores() const { return scores_; }
    /// None for a row that is out of sight.
    LeaderboardViewHolder* RowHolder(int index) const { return static_cast<LeaderboardViewHolder*>(HolderOf(index)); }

    /// Replaces the rows and goes back to the top.
    void SetScores(ScoreRows scores);

    void OnFirstFrame() override;
    void OnEnable() override;

    std::string leaderboardId;

protected:
    void AppendScores(const ScoreRows& scores);

    /// At the list's first frame, and whenever it is enabled after that.
    virtual void OnListReady() = 0;
    virtual void Bind(LeaderboardViewHolder& holder) { holder.SetData(scores_.at(holder.itemIndex)); }

private:
    std::unique_ptr<ViewHolder> CreateViewsHolder(int) final { return std::make_unique<LeaderboardViewHolder>(); }
    void UpdateViewsHolder(ViewHolder& holder) final { Bind(static_cast<LeaderboardViewHolder&>(holder)); }

    ScoreRows scores_;
};

}  // namespace pelora

#pragma once

#include "social/leaderboards/lists/paged_lists.h"
#include "ui/theme/containers.h"

namespace pelora::theme {

inline constexpr float kScoreRowHeight = 132;
inline constexpr float kScoreRowSpacing = 8;

/// Dresses a record's node as a row: the rank or a medal, the name and the score. The player's own is highlighted.
void ScoreRowLook(UILeaderboardRecord& record);
Template ScoreRowTemplate();

/// Any kind of `ScoreList`. Like the next, it covers its parent until it is given a size.
template <std::derived_from<ScoreList> List>
Placed<List> ScoreListArea(Node& parent, std::string leaderboardId) {
    List& list = Box(parent, "ScoreList").Add<List>();
    list.leaderboardId = std::move(leaderboardId);
    list.itemTemplate = ScoreRowTemplate();
    list.itemSize = kScoreRowHeight;
    list.spacing = kScoreRowSpacing;
    MountList(list);
    return Place(list);
}

Placed<UICenterLeaderboard> CenterScoresArea(Node& parent, std::string leaderboardId);
Placed<UIMyLeaderboardRecord> MyScoreRow(Node& parent, std::string leaderboardId);

}  // namespace pelora::theme

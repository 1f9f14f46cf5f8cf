#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/routines/task.h"
#include "social/leaderboards/leaderboard_records.h"

namespace pelora {

/// One cached list. It is empty until a load succeeds, and again once it is dropped; whatever was asked for before a
/// drop is out of date, and stays out of the cache.
class LeaderboardData : public Owner, public std::enable_shared_from_this<LeaderboardData> {
public:
    using Ptr = std::shared_ptr<LeaderboardData>;
    using Request = std::function<Task<LeaderboardDataInternal>()>;
    /// Puts a successful reply into an entry, or leaves the entry empty.
    using Store = std::function<void(LeaderboardData&, LeaderboardDataInternal)>;
    using MaxRangeAfter = int (*)(const LeaderboardDataInternal& page, int rowsSoFar);

    bool Exist() const { return data.has_value(); }
    ScoreRow PlayerScore() const { return data ? data->playerScore : nullptr; }
    ScoreRows Scores() const { return data ? data->scores : ScoreRows(); }
    int MaxRange() const { return data ? data->maxRange : LeaderboardDataInternal::kUnknownRange; }

    /// Yields this entry, after filling it when it is empty; loads that overlap share one request. A reply that a drop
    /// has overtaken is yielded in an entry of its own.
    Task<Ptr> Load(Request request, Store store);

    /// Appends a page that has just been asked for, and yields it. A failed page marks the list complete.
    Task<ScoreRows> LoadPage(Task<LeaderboardDataInternal> request, MaxRangeAfter maxRangeAfter);

    void Drop();

    /// The player's rank at the last load of the rows around the player. It outlives a drop.
    int lastRank = 0;
    /// The first load, while it is in flight.
    std::optional<Task<Ptr>> requesting;
    std::optional<LeaderboardDataInternal> data;
    ScorePageToken prevPageToken;
    ScorePageToken nextPageToken;

private:
    int drops_ = 0;
    int dropsAtRequest_ = 0;
};

/// The first row that is the player's, if any.
ScoreRow FindPlayerRow(const ScoreRows& rows);

}  // namespace pelora

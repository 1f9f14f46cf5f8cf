#pragma once

#include <stdexcept>
#include <string>

#include "social/leaderboards/leaderboard_data.h"
#include "social/leaderboards/leaderboard_rest_api.h"

/// How the game reads and writes leaderboards, as the current player. A list that has been loaded is kept until a score
/// is submitted to its leaderboard. A read that fails yields no rows, and a write reports nothing back.
namespace pelora::Leaderboard {

/// The size of a page.
inline constexpr int kMaxRow = 25;

/// These yield every page that has been loaded so far.
Task<ScoreRows> LoadTopScores(const std::string& id, LeaderboardTimespan timeSpan);
Task<ScoreRows> LoadLastTopScores(const std::string& id, LeaderboardTimespan timeSpan);
Task<LeaderboardData::Ptr> GetLeaderboardAsync(const std::string& id, LeaderboardTimespan timeSpan);

/// These yield the next page alone. The caller asks for one page at a time.
Task<ScoreRows> LoadMoreScores(const std::string& id, LeaderboardTimespan timeSpan);
Task<ScoreRows> LoadMoreLastScores(const std::string& id, LeaderboardTimespan timeSpan);
bool HasAllScores(const std::string& id, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm);

/// The rows around the player, 21 at most.
Task<ScoreRows> LoadCenterScores(const std::string& id, LeaderboardTimespan timeSpan, int maxRow);
Task<ScoreRows> LoadLastCenterScores(const std::string& id, LeaderboardTimespan timeSpan, int maxRow);

Task<ScoreRows> LoadScoresByRange(const std::string& id, std::uint64_t minScore, std::uint64_t maxScore);
Task<ScoreRows> LoadMoreScoresByRange(std::string id, std::uint64_t minScore, std::uint64_t maxScore);
bool HasAllScoresByRange(const std::string& id, std::uint64_t minScore, std::uint64_t maxScore);

/// Never cached.
Task<ScoreRows> LoadScores(std::string id, LeaderboardTimespan timeSpan, int fromIndex, int limit);

/// The player's row comes from the list of five around the player. Null when the player has none.
Task<ScoreRow> LoadMyScore(const std::string& id, LeaderboardTimespan timeSpan);
Task<ScoreRow> LoadMyLastScore(const std::string& id, LeaderboardTimespan timeSpan);

/// These three look at the list around the player that has as many rows as the first such list of the run.
bool HaveMyScore(const std::string& id, LeaderboardTimespan timeSpan);
bool HaveMyLastScore(const std::string& id, LeaderboardTimespan timeSpan);
/// After a submission, the rank from before it, until that list is loaded again. -1 when none is remembered.
int GetLastRank(const std::string& id, LeaderboardTimespan timeSpan);

void SubmitScore(const std::string& id, std::uint64_t score, bool isOverride);
Task<> SubmitScoreAsync(const LeaderboardIds& boards, std::uint64_t score, const std::string& metadata,
                        bool isOverride);

/// Each changes the player's row in every cached list of the current period at once, and tells the service. Empty
/// metadata changes nothing.
Task<> UpdateUserData(const LeaderboardIds& boards, const std::string& metadata);
Task<> UpdateMetaData(const LeaderboardIds& boards, const std::string& metadata);
Task<> UpdateName(const LeaderboardIds& boards);

template <Record T>
Task<> UpdateMetaData(const LeaderboardIds& boards, const T* metadata) {
    if (!metadata) throw std::invalid_argument("Metadata object must be not null");
    return UpdateMetaData(boards, SerializeHelper::Serialize(*metadata));
}

/// Drops the lists of this leaderboard, and the score ranges of all.
void RemoveAllCached(const std::string& id);

}  // namespace pelora::Leaderboard

/*
 * Supplies the parts of the score records that need more than an accessor: the field names under
 * which they are serialized, and the copying of a row under another rank.
 */
#include "social/leaderboards/leaderboard_records.h"

#include <fmt/format.h>

namespace pelora {

LeaderboardScore::LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata)
    : userId_(std::move(userId)), userName_(std::move(userName)), value_(value), metadata_(std::move(metadata)) {}

void LeaderboardScore::UpdateMetadata(std::string metadata) {
    metadata_ = std::move(metadata);
    // The next GetMetaObject must parse the new text; without the reset it would return the record
    // made from the old one.
    metaObject_.reset();
}

std::string LeaderboardScore::ToString() const {
    return fmt::format("{}:{}:{}", rank_, userId_, value_);
}

void LeaderboardScore::Fields(FieldList& f) {
    f("userId", userId_);
    f("userName", userName_);
    f("value", value_);
    f("rank", rank_);
    f("metadata", metadata_);
}

// The row passed in keeps its rank, so others who share it see no change.
ScoreRow CopyWithRank(const LeaderboardScore& score, int rank) {
    auto copy = std::make_shared<LeaderboardScore>(score);
    copy->UpdateRank(rank);
    return copy;
}

void LeaderboardDataInternal::Fields(FieldList& f) {
    f("code", code);
    f("scores", scores);
    f("playerScore", playerScore);
    f("maxRange", maxRange);
}

void GameIdResult::Fields(FieldList& f) {
    f("code", code);
    f("appId", appId);
}

}  // namespace pelora

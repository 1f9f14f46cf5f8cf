#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/helpers/json_helper.h"

namespace pelora {

enum class LeaderboardTimespan { Monthly = 1, Weekly = 2, AllTime = 3 };
constexpr std::string_view EnumNames(LeaderboardTimespan) {
    return "Monthly = 1, Weekly = 2, AllTime = 3";
}

/// `Last` is the period before the current one.
enum class LeaderboardTimeForm { Current = 0, Last = 1 };

enum class PageDirection { Forward = 1, Backward = 2 };

/// Where the next page of a list starts.
struct ScorePageToken {
    /// As the game names it, without the game id.
    std::string leaderboardId;
    LeaderboardTimespan timespan = LeaderboardTimespan::AllTime;
    PageDirection direction = PageDirection::Forward;
    int MarkedRow = 0;
};

/// One row of a list.
class LeaderboardScore {
public:
    static constexpr int kNoRank = -1;

    LeaderboardScore() = default;
    LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata);

    const std::string& UserId() const { return userId_; }
    const std::string& UserName() const { return userName_; }
    std::uint64_t Value() const { return value_; }
    int Rank() const { return rank_; }
    /// The player's free-form data, by convention JSON.
    const std::string& Metadata() const { return metadata_; }

    void UpdateRank(int rank) { rank_ = rank; }
    void UpdateUserName(std::string userName) { userName_ = std::move(userName); }
    void UpdateMetadata(std::string metadata);

    /// The metadata as a record, parsed once. Null when it is no such record: other players wrote it.
    template <class T>
    const T* GetMetaObject() const {
        try {
            if (!std::any_cast<T>(&metaObject_)) metaObject_ = SerializeHelper::Deserialize<T>(metadata_);
        } catch (const JsonError&) {
            return nullptr;
        }
        return std::any_cast<T>(&metaObject_);
    }

    std::string ToString() const;
    void Fields(FieldList& f);

private:
    std::string userId_;
    std::string userName_;
    std::uint64_t value_ = 0;
    int rank_ = kNoRank;
    std::string metadata_;
    mutable std::any metaObject_;
};

/// The caches and the lists on screen share their rows, so a new name reaches both. A list holds no null row.
using ScoreRow = std::shared_ptr<LeaderboardScore>;
using ScoreRows = std::vector<ScoreRow>;

ScoreRow CopyWithRank(const LeaderboardScore& score, int rank);

/// The reply to every read.
struct LeaderboardDataInternal {
    static constexpr int kUnknownRange = -1;

    /// 0 is success.
    int code = 0;
    ScoreRows scores;
    ScoreRow playerScore;
    /// How many rows the whole list has.
    int maxRange = kUnknownRange;

    int Count() const { return static_cast<int>(scores.size()); }

    void Fields(FieldList& f);
    void OnAfterDeserialize() { std::erase(scores, nullptr); }
};

/// The reply to a game's registration.
struct GameIdResult {
    int code = 0;
    std::string appId;

    void Fields(FieldList& f);
};

}  // namespace pelora

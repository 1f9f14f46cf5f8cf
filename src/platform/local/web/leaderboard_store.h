#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/local/storage/databases.h"

namespace pelora {

/// The scores that the embedded leaderboard service keeps: `Service<LeaderboardStore>()`.
///
/// A board has one list for all time, one for each month and one for each week; months and weeks follow UTC, and a week
/// begins on Monday. Ranks count from 1 and never tie: of two equal scores, the one reached first is ahead.
class LeaderboardStore {
public:
    enum class Span { Month = 1, Week = 2, AllTime = 3 };

    /// A list that nobody has reported to is simply empty.
    struct List {
        std::int64_t id = 0;
        std::int64_t size = 0;
        std::string board;
    };

    struct Standing {
        std::string player;
        std::string name;
        std::string metadata;
        std::uint64_t score = 0;
        std::int64_t rank = 0;
        /// Grows with every score that is entered.
        std::int64_t arrival = 0;
    };

    /// What is left out stays as it is.
    struct Profile {
        std::optional<std::string> name;
        std::optional<std::string> metadata;
    };

    enum class Keep { Best, Latest };

    explicit LeaderboardStore(BackendDatabase& database) : database_(database) {}

    /// Counts in the three current lists of each board. Both calls change every board or none.
    void Report(const std::vector<std::string>& boards, const std::string& player, std::uint64_t score, Keep keep,
                const Profile& profile = {});
    void Describe(const std::vector<std::string>& boards, const std::string& player, const Profile& profile);

    /// Gives the application that the game belongs to, which is the first that was registered for it.
    std::string Register(const std::string& game, const std::string& app);

    /// All time has no period before it, so it stands for that too.
    List Find(const std::string& board, Span span, int periodsAgo = 0);

    /// Rows count from 0.
    std::vector<Standing> Page(const List& list, std::int64_t firstRow, std::int64_t count);
    /// The player stands in the middle, except near an end of the list.
    std::vector<Standing> PageAround(const List& list, const Standing& player, std::int64_t count);
    std::optional<Standing> StandingOf(const List& list, const std::string& player);
    std::int64_t CountAbove(const List& list, std::uint64_t score);
    std::int64_t CountAtLeast(const List& list, std::uint64_t score);

private:
    /// A point in the order of a list.
    struct Place {
        std::int64_t sortKey;
        std::int64_t arrival;
    };

    void Enter(const std::string& board, Span span, const std::string& player, std::uint64_t score, Keep keep);
    void StoreProfile(const std::string& board, const std::string& player, const Profile& profile);
    std::vector<Standing> PageFrom(const List& list, Place start, std::int64_t skipped, std::int64_t count,
                                   std::int64_t firstRank);
    std::int64_t CountAhead(const List& list, Place place);

    BackendDatabase& database_;
};

}  // namespace pelora

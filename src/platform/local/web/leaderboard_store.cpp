/*
 * Keeps ranked lists in SQLite, one for each board and period. A list is ordered by sort key and
 * then by arrival, and this pair forms a `Place`; ranks are not stored but counted from the rows
 * ahead of a place. Reports go through `Enter`, which also keeps the size of the list, and
 * `StoreProfile`, which holds names and metadata per board. Reads begin with `Find`, whose `List`
 * is a snapshot that the paging and counting methods take.
 */
#include "platform/local/web/leaderboard_store.h"

#include <limits>

#include "engine/data/calendar.h"

namespace pelora {
namespace {

using Span = LeaderboardStore::Span;
using Standing = LeaderboardStore::Standing;

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kHighestScore = std::numeric_limits<std::uint64_t>::max();
constexpr int kDaysPerWeek = 7;

/// SQLite has only signed numbers. This maps all unsigned scores onto them, the highest score first.
std::int64_t SortKeyOf(std::uint64_t score) {
    // Score 0 becomes the largest signed number and the highest score the smallest, so ascending
    // keys mean descending scores. The same exclusive or undoes it in `ScoreOf`.
    return static_cast<std::int64_t>(score ^ kLargest);
}

std::uint64_t ScoreOf(std::int64_t sortKey) {
    return static_cast<std::uint64_t>(sortKey ^ kLargest);
}

// Gives the text that identifies a period within a board. A changed format would cut off the lists
// already stored under the old one.
std::string PeriodOf(Span span, int periodsAgo) {
    const DateTime now = Calendar::Ins().UtcNow();
    if (span == Span::AllTime) return "all time";
    if (span == Span::Month) return now.AddMonths(-periodsAgo).Format("month %Y-%m");
    // With Sunday as 0, the shift makes Monday 0 and Sunday 6. On a Wednesday it gives (3 + 6) % 7
    // = 2, so the week before is named by the date 2 + 7 = 9 days back.
    const int daysSinceMonday = (now.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
    return now.AddDays(-daysSinceMonday - periodsAgo * kDaysPerWeek).Format("week %Y-%m-%d");
}

SqlValue OrNull(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
}

/// From a row of the player, the name, the metadata, the sort key and the arrival.
Standing ReadStanding(const ResultRow& row, std::int64_t rank) {
    // The column numbers follow the SELECT lists in `StandingOf` and `PageFrom`, which must keep
    // the same order.
    return {row.Text(0), row.Text(1), row.Text(2), ScoreOf(row.Int(3)), rank, row.Int(4)};
}

}  // namespace

void LeaderboardStore::Report(const std::vector<std::string>& boards, const std::string& player, std::uint64_t score,
                              Keep keep, const Profile& profile) {
    database_.Transaction([&] {
        for (const std::string& board : boards) {
            // Each list judges the score by itself: 300 may lose to an all-time best of 500 and
            // still be the player's first score of the month.
            for (const Span span : {Span::Month, Span::Week, Span::AllTime}) Enter(board, span, player, score, keep);
            StoreProfile(board, player, profile);
        }
    });
}

void LeaderboardStore::Describe(const std::vector<std::string>& boards, const std::string& player,
                                const Profile& profile) {
    database_.Transaction([&] {
        for (const std::string& board : boards) StoreProfile(board, player, profile);
    });
}

std::string LeaderboardStore::Register(const std::string& game, const std::string& app) {
    // A second registration for the same game is ignored, so the query after it reads back the
    // first application.
    database_.Run("INSERT OR IGNORE INTO score_games VALUES (?, ?)", game, app);
    return database_.First("SELECT app FROM score_games WHERE game = ?", game).value().Text(0);
}

LeaderboardStore::List LeaderboardStore::Find(const std::string& board, Span span, int periodsAgo) {
    // Looking up a list never creates it. A missing one gets id 0, which SQLite does not assign by
    // itself, so queries on it find no rows.
    const auto row = database_.First("SELECT id, size FROM score_lists WHERE board = ? AND period = ?", board,
                                     PeriodOf(span, periodsAgo));
    return row ? List{row->Int(0), row->Int(1), board} : List{.board = board};
}

std::vector<Standing> LeaderboardStore::Page(const List& list, std::int64_t firstRow, std::int64_t count) {
    // The start lies before every row: the smallest sort key, with an arrival of 0.
    return PageFrom(list, {SortKeyOf(kHighestScore), 0}, firstRow, count, firstRow + 1);
}

std::vector<Standing> LeaderboardStore::PageAround(const List& list, const Standing& player, std::int64_t count) {
    // Stepping back from the player spares a second walk down the whole list.
    Place start{SortKeyOf(player.score), player.arrival};
    const std::int64_t behind = list.size - player.rank;
    // Fetches the rows ahead, nearest first. For 5 rows around rank 50 of 100 it takes max(2, 4 -
    // 50) = 2, giving ranks 48 to 52. At rank 99 only 1 row is behind, so it takes max(2, 3) = 3
    // and the page is 96 to 100.
    const std::vector<ResultRow> ahead = database_.Query(
        "SELECT sort_key, arrival FROM scores WHERE list = ? AND (sort_key, arrival) < (?, ?) "
        "ORDER BY sort_key DESC, arrival DESC LIMIT ?",
        list.id, start.sortKey, start.arrival, std::max(count / 2, count - 1 - behind));
    // The last row fetched is the furthest ahead, so the page starts there. For the leader nothing
    // is ahead, and it starts at the player.
    if (!ahead.empty()) start = {ahead.back().Int(0), ahead.back().Int(1)};
    return PageFrom(list, start, 0, count, player.rank - std::ssize(ahead));
}

std::optional<Standing> LeaderboardStore::StandingOf(const List& list, const std::string& player) {
    const auto row = database_.First(
        "SELECT s.player, name, metadata, sort_key, arrival FROM scores s "
        "LEFT JOIN score_players p ON board = ? AND p.player = s.player WHERE list = ? AND s.player = ?",
        list.board, list.id, player);
    if (!row) return std::nullopt;
    // The count leaves out the player's own row, hence the 1.
    return ReadStanding(*row, CountAhead(list, {row->Int(3), row->Int(4)}) + 1);
}

std::int64_t LeaderboardStore::CountAbove(const List& list, std::uint64_t score) {
    // Arrival 0 comes before all rows of equal score, so none of them are counted.
    return CountAhead(list, {SortKeyOf(score), 0});
}

std::int64_t LeaderboardStore::CountAtLeast(const List& list, std::uint64_t score) {
    // The largest arrival comes after all rows of equal score, so they are counted too.
    return CountAhead(list, {SortKeyOf(score), kLargest});
}

void LeaderboardStore::Enter(const std::string& board, Span span, const std::string& player, std::uint64_t score,
                             Keep keep) {
    // The update that changes nothing is needed: with DO NOTHING, an existing list would return no
    // id.
    const std::int64_t list =
        database_
            .First("INSERT INTO score_lists VALUES (NULL, ?, ?, 0) ON CONFLICT DO UPDATE SET size = size RETURNING id",
                   board, PeriodOf(span, 0))
            .value()
            .Int(0);
    if (const auto held = database_.First("SELECT sort_key FROM scores WHERE list = ? AND player = ?", list, player)) {
        const std::uint64_t heldScore = ScoreOf(held->Int(0));
        // An equal score returns early even for `Keep::Latest`, so repeating it does not cost the
        // player the earlier arrival.
        if (score == heldScore || (score < heldScore && keep == Keep::Best)) return;
    } else {
        // Runs only for a player new to the list, so the size counts players, not reports. Paging
        // near the end relies on it.
        database_.Run("UPDATE score_lists SET size = size + 1 WHERE id = ?", list);
    }
    // Replacing the row gives it a new arrival, which puts the player behind those who already
    // hold that score.
    database_.Run("INSERT OR REPLACE INTO scores VALUES (NULL, ?, ?, ?)", list, player, SortKeyOf(score));
}

void LeaderboardStore::StoreProfile(const std::string& board, const std::string& player, const Profile& profile) {
    // A null keeps the stored value through `coalesce`; empty text is not null and overwrites it.
    database_.Run(
        "INSERT INTO score_players VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT DO UPDATE SET name = coalesce(?3, name), metadata = coalesce(?4, metadata)",
        board, player, OrNull(profile.name), OrNull(profile.metadata));
}

std::vector<Standing> LeaderboardStore::PageFrom(const List& list, Place start, std::int64_t skipped,
                                                 std::int64_t count, std::int64_t firstRank) {
    // SQLite reads a negative LIMIT as no limit at all, so such a count must stop here.
    if (count <= 0) return {};
    // The inner query skips rows in the index alone, which is what keeps a deep page fast.
    const std::vector<ResultRow> rows = database_.Query(
        "SELECT s.player, name, metadata, sort_key, arrival FROM scores s "
        "LEFT JOIN score_players p ON board = ? AND p.player = s.player WHERE arrival IN "
        "(SELECT arrival FROM scores WHERE list = ? AND (sort_key, arrival) >= (?, ?) "
        "ORDER BY sort_key, arrival LIMIT ? OFFSET ?) ORDER BY sort_key, arrival",
        list.board, list.id, start.sortKey, start.arrival, count, skipped);
    std::vector<Standing> page;
    // The page's size before the row is added is its offset from the first rank.
    for (const ResultRow& row : rows) page.push_back(ReadStanding(row, firstRank + std::ssize(page)));
    return page;
}

std::int64_t LeaderboardStore::CountAhead(const List& list, Place place) {
    return database_
        .First(
            "SELECT (SELECT count(*) FROM scores WHERE list = ?1 AND sort_key < ?2) + "
            "(SELECT count(*) FROM scores WHERE list = ?1 AND sort_key = ?2 AND arrival < ?3)",
            list.id, place.sortKey, place.arrival)
        .value()
        .Int(0);
}

}  // namespace pelora

/*
 * Serves leaderboard lists to the game from per-world caches. A first load finds or creates the
 * entry for its key and hands it two functions, one that sends the REST request if the entry is
 * empty and one that stores a good reply; LoadPage then appends further pages to the same entry.
 * Submitting a score empties the lists of its leaderboards, while changes of name or metadata are
 * made in the cached rows and then sent. Lists of the last period have caches of their own.
 */
#include "social/leaderboards/leaderboard.h"

#include <map>
#include <ranges>

#include "userdata/profile/user_data.h"

namespace pelora::Leaderboard {
namespace {

using API = LeaderboardRestAPI;
using Entry = LeaderboardData::Ptr;
using Span = LeaderboardTimespan;
using Form = LeaderboardTimeForm;

constexpr int kMaxCenterRows = 21;
// LoadMyScore uses this count, so it shares its entry with a five-row LoadCenterScores.
constexpr int kMyScoreRows = 5;

/// Cached lists, by their leaderboard and two numbers: the time span and row count, or the bounds of a range.
class Cache {
public:
    using Key = std::tuple<std::string, std::uint64_t, std::uint64_t>;

    // An unknown key gets an empty entry, ready to be loaded, so the reference is good for any
    // key.
    LeaderboardData& operator[](const Key& key) {
        Entry& entry = entries_[key];
        if (!entry) entry = std::make_shared<LeaderboardData>();
        return *entry;
    }

    // Does not create an entry. One that is found may still be empty, so callers check for data
    // before they use it.
    LeaderboardData* Find(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second.get();
    }

    auto Entries() const { return entries_ | std::views::values; }

    // The emptied entries stay in the map, because GetLastRank still reads lastRank from them.
    void Drop(const std::string& id) {
        for (const auto& [key, entry] : entries_) {
            if (std::get<std::string>(key) == id) entry->Drop();
        }
    }

    void Clear() {
        // A load in flight holds on to its entry after the map lets go, so it must see the drop to
        // know that its reply is out of date.
        for (const Entry& entry : Entries()) entry->Drop();
        entries_.clear();
    }

private:
    std::map<Key, Entry> entries_;
};

struct Caches : PerWorld<Caches> {
    Cache topLeaderboards;
    Cache centerLeaderboards;
    Cache lastTopLeaderboards;
    Cache lastCenterLeaderboards;
    Cache byRangeLeaderboards;
    /// The row counts with which lists around the player have loaded, in order of first success.
    std::vector<int> maxCenterRowCacheds;
};

Cache& Tops(Form form) {
    return form == Form::Last ? Caches::Ins().lastTopLeaderboards : Caches::Ins().topLeaderboards;
}

Cache& Centers(Form form) {
    return form == Form::Last ? Caches::Ins().lastCenterLeaderboards : Caches::Ins().centerLeaderboards;
}

Cache& Ranges() {
    return Caches::Ins().byRangeLeaderboards;
}

// Top lists leave the row count at 0. Lists around the player include theirs, so 5 and 21 rows are
// separate entries.
Cache::Key ToId(const std::string& id, Span span, int rowCount = 0) {
    return {id, static_cast<int>(span), rowCount};
}

Task<ScoreRows> RowsOf(Task<Entry> load) {
    co_return (co_await load)->Scores();
}

Task<ScoreRow> PlayerRowOf(Task<Entry> load) {
    co_return (co_await load)->PlayerScore();
}

void StoreFirstPage(LeaderboardData& entry, LeaderboardDataInternal reply, const std::string& id, Span span) {
    // The reply's own player row only tells that there is one. It is replaced by the matching
    // object within scores, so that a change made through PlayerScore() shows in the list too.
    // Null if the player is further down.
    if (reply.playerScore) reply.playerScore = FindPlayerRow(reply.scores);
    entry.data = std::move(reply);
    entry.prevPageToken = {id, span, PageDirection::Backward, kMaxRow};
    // The mark is the row where the next page of a range starts: 25 now, then 50, as LoadPage adds
    // 25 for each page.
    entry.nextPageToken = {id, span, PageDirection::Forward, kMaxRow};
}

Task<Entry> LoadTop(const std::string& id, Span span, Form form) {
    // The functions capture id by value, because Load may run them after the caller's string is
    // gone.
    return Tops(form)[ToId(id, span)].Load(
        [=] { return API::LoadTopScores(UserData::UserId(), id, span, form, kMaxRow); },
        [=](LeaderboardData& entry, LeaderboardDataInternal reply) {
            StoreFirstPage(entry, std::move(reply), id, span);
        });
}

Task<ScoreRows> LoadMore(std::string id, Span span, Form form) {
    LeaderboardData* entry = Tops(form).Find(ToId(id, span));
    // More pages need a loaded first page; without one, or with the list complete, nothing is
    // requested.
    if (!entry || !entry->Exist() || HasAllScores(id, span, form)) co_return {};
    co_return co_await entry->LoadPage(API::LoadMoreScore(UserData::UserId(), entry->nextPageToken, form, kMaxRow),
                                       [](const LeaderboardDataInternal& page, int) { return page.maxRange; });
}

Task<Entry> LoadCenter(const std::string& id, Span span, Form form, int maxRow) {
    // A call for 50 rows becomes one for 21, and shares the entry of 21.
    const int rowCount = std::min(maxRow, kMaxCenterRows);
    return Centers(form)[ToId(id, span, rowCount)].Load(
        [=] { return API::LoadCenterScores(UserData::UserId(), id, span, form, rowCount); },
        [=](LeaderboardData& entry, LeaderboardDataInternal reply) {
            // An empty reply leaves the entry empty, so the next call asks again, and lastRank
            // keeps its value.
            if (reply.scores.empty()) return;
            reply.playerScore = FindPlayerRow(reply.scores);
            entry.lastRank = reply.playerScore ? reply.playerScore->Rank() : LeaderboardScore::kNoRank;
            entry.data = std::move(reply);
            std::vector<int>& rowCounts = Caches::Ins().maxCenterRowCacheds;
            if (std::ranges::count(rowCounts, rowCount) == 0) rowCounts.push_back(rowCount);
        });
}

/// A range has no known length until a page comes short.
int RangeLengthAfter(const LeaderboardDataInternal& page, int rowsSoFar) {
    // Pages of 25 and 10 rows give unknown, then 35. A range of exactly 50 rows takes a third,
    // empty page to settle at 50.
    return page.Count() == kMaxRow ? LeaderboardDataInternal::kUnknownRange : rowsSoFar;
}

const LeaderboardData* FirstCenter(const std::string& id, Span span, Form form) {
    const std::vector<int>& rowCounts = Caches::Ins().maxCenterRowCacheds;
    // If the first list to load had 5 rows, only 5-row lists are looked at from then on, for every
    // leaderboard and both periods, even where a 21-row list is cached.
    return rowCounts.empty() ? nullptr : Centers(form).Find(ToId(id, span, rowCounts.front()));
}

bool HoldsPlayer(const LeaderboardData* entry) {
    return entry && entry->PlayerScore();
}

void ChangePlayerRows(void (LeaderboardScore::*change)(std::string), const std::string& text) {
    for (const Cache* cache : {&Tops(Form::Current), &Centers(Form::Current)}) {
        for (const Entry& entry : cache->Entries()) {
            if (const ScoreRow row = entry->PlayerScore()) std::invoke(change, row, text);
        }
    }
}

}  // namespace

Task<ScoreRows> LoadTopScores(const std::string& id, Span timeSpan) {
    return RowsOf(LoadTop(id, timeSpan, Form::Current));
}

Task<ScoreRows> LoadLastTopScores(const std::string& id, Span timeSpan) {
    return RowsOf(LoadTop(id, timeSpan, Form::Last));
}

Task<Entry> GetLeaderboardAsync(const std::string& id, Span timeSpan) {
    // Yields the entry and not a copy of its rows: while it is in the cache, later pages appear in
    // it and a drop empties it.
    return LoadTop(id, timeSpan, Form::Current);
}

Task<ScoreRows> LoadMoreScores(const std::string& id, Span timeSpan) {
    return LoadMore(id, timeSpan, Form::Current);
}

Task<ScoreRows> LoadMoreLastScores(const std::string& id, Span timeSpan) {
    return LoadMore(id, timeSpan, Form::Last);
}

bool HasAllScores(const std::string& id, Span timeSpan, Form timeForm) {
    const LeaderboardData* entry = Tops(timeForm).Find(ToId(id, timeSpan));
    // A board of 60 rows is complete after pages of 25, 25 and 10.
    return entry && entry->Exist() && entry->data->Count() >= entry->MaxRange();
}

Task<ScoreRows> LoadCenterScores(const std::string& id, Span timeSpan, int maxRow) {
    return RowsOf(LoadCenter(id, timeSpan, Form::Current, maxRow));
}

Task<ScoreRows> LoadLastCenterScores(const std::string& id, Span timeSpan, int maxRow) {
    return RowsOf(LoadCenter(id, timeSpan, Form::Last, maxRow));
}

Task<ScoreRows> LoadScoresByRange(const std::string& id, std::uint64_t minScore, std::uint64_t maxScore) {
    return RowsOf(Ranges()[{id, minScore, maxScore}].Load(
        [=] { return API::LoadScoresByRange(UserData::UserId(), id, minScore, maxScore, 0, kMaxRow); },
        [=](LeaderboardData& entry, LeaderboardDataInternal reply) {
            // Has to be worked out before the reply is moved. A first page of under 25 rows is
            // already the whole range.
            reply.maxRange = RangeLengthAfter(reply, reply.Count());
            StoreFirstPage(entry, std::move(reply), id, Span::AllTime);
        }));
}

Task<ScoreRows> LoadMoreScoresByRange(std::string id, std::uint64_t minScore, std::uint64_t maxScore) {
    LeaderboardData* entry = Ranges().Find({id, minScore, maxScore});
    if (!entry || !entry->Exist() || HasAllScoresByRange(id, minScore, maxScore)) co_return {};
    co_return co_await entry->LoadPage(
        API::LoadScoresByRange(UserData::UserId(), id, minScore, maxScore, entry->nextPageToken.MarkedRow, kMaxRow),
        RangeLengthAfter);
}

bool HasAllScoresByRange(const std::string& id, std::uint64_t minScore, std::uint64_t maxScore) {
    const LeaderboardData* entry = Ranges().Find({id, minScore, maxScore});
    return entry && entry->MaxRange() > 0 && entry->data->Count() >= entry->MaxRange();
}

Task<ScoreRows> LoadScores(std::string id, Span timeSpan, int fromIndex, int limit) {
    const LeaderboardDataInternal reply = co_await API::LoadScores(id, timeSpan, fromIndex, limit);
    co_return reply.code == 0 ? reply.scores : ScoreRows();
}

Task<ScoreRow> LoadMyScore(const std::string& id, Span timeSpan) {
    return PlayerRowOf(LoadCenter(id, timeSpan, Form::Current, kMyScoreRows));
}

Task<ScoreRow> LoadMyLastScore(const std::string& id, Span timeSpan) {
    return PlayerRowOf(LoadCenter(id, timeSpan, Form::Last, kMyScoreRows));
}

bool HaveMyScore(const std::string& id, Span timeSpan) {
    return HoldsPlayer(FirstCenter(id, timeSpan, Form::Current));
}

bool HaveMyLastScore(const std::string& id, Span timeSpan) {
    return HoldsPlayer(FirstCenter(id, timeSpan, Form::Last));
}

int GetLastRank(const std::string& id, Span timeSpan) {
    const LeaderboardData* entry = FirstCenter(id, timeSpan, Form::Current);
    return entry ? entry->lastRank : LeaderboardScore::kNoRank;
}

void SubmitScore(const std::string& id, std::uint64_t score, bool isOverride) {
    // The task is discarded, so the caller gets no word of the outcome.
    SubmitScoreAsync(id, score, {}, isOverride);
}

Task<> SubmitScoreAsync(const LeaderboardIds& boards, std::uint64_t score, const std::string& metadata,
                        bool isOverride) {
    for (const std::string& id : boards.ids) RemoveAllCached(id);
    // The drop above has emptied the lists of these boards, so this reaches the player's rows on
    // the others.
    if (!metadata.empty()) ChangePlayerRows(&LeaderboardScore::UpdateMetadata, metadata);
    return API::ReportScoreAsync(UserData::UserId(), boards, score, metadata, isOverride);
}

Task<> UpdateUserData(const LeaderboardIds& boards, const std::string& metadata) {
    // Without metadata the name is not sent either; UpdateName sends it alone.
    if (metadata.empty()) return {};
    ChangePlayerRows(&LeaderboardScore::UpdateMetadata, metadata);
    ChangePlayerRows(&LeaderboardScore::UpdateUserName, UserData::UserName());
    return API::UpdateDataAsync(UserData::UserId(), boards, UserData::UserName(), metadata);
}

Task<> UpdateMetaData(const LeaderboardIds& boards, const std::string& metadata) {
    if (metadata.empty()) return {};
    ChangePlayerRows(&LeaderboardScore::UpdateMetadata, metadata);
    return API::UpdateMetadataAsync(UserData::UserId(), boards, metadata);
}

Task<> UpdateName(const LeaderboardIds& boards) {
    ChangePlayerRows(&LeaderboardScore::UpdateUserName, UserData::UserName());
    return API::UpdateNameAsync(UserData::UserId(), boards, UserData::UserName());
}

void RemoveAllCached(const std::string& id) {
    for (const Form form : {Form::Current, Form::Last}) {
        Tops(form).Drop(id);
        Centers(form).Drop(id);
    }
    // Range entries are erased and not kept empty, as no rank is read from them later.
    Ranges().Clear();
}

}  // namespace pelora::Leaderboard

/*
 * Fills one cached entry and adds pages to it, with drops_ deciding whether a reply still belongs
 * there. Each request remembers the drop count at its start and compares it once the reply is in.
 */
#include "social/leaderboards/leaderboard_data.h"

#include "social/leaderboards/leaderboard.h"
#include "userdata/profile/user_data.h"

namespace pelora {

Task<LeaderboardData::Ptr> LeaderboardData::Load(Request request, Store store) {
    // The cache may let go of this entry meanwhile.
    const Ptr self = shared_from_this();
    while (requesting) {
        const bool upToDate = dropsAtRequest_ == drops_;
        const Ptr loaded = co_await Task(*requesting);
        // A caller that arrived after a drop must not take the older reply, so it goes round
        // again.
        if (upToDate) co_return loaded;
    }
    if (Exist()) co_return self;

    const TaskSource<Ptr> outcome;
    requesting = outcome.GetTask();
    dropsAtRequest_ = drops_;
    LeaderboardDataInternal reply = co_await request();

    const Ptr loaded = dropsAtRequest_ == drops_ ? self : std::make_shared<LeaderboardData>();
    if (reply.code == 0) Guarded([&] { store(*loaded, std::move(reply)); });
    // Cleared before the result is set, so that a waiter that resumes at once does not find the
    // finished request.
    requesting.reset();
    outcome.SetResult(loaded);
    co_return loaded;
}

Task<ScoreRows> LeaderboardData::LoadPage(Task<LeaderboardDataInternal> request, MaxRangeAfter maxRangeAfter) {
    const Ptr self = shared_from_this();
    const int drops = drops_;
    const LeaderboardDataInternal page = co_await request;
    if (drops != drops_) co_return {};
    if (page.code != 0) {
        // With 50 rows loaded the length becomes 50, so the HasAll checks say complete and no more
        // pages are requested.
        data->maxRange = data->Count();
        co_return {};
    }

    data->scores.insert(data->scores.end(), page.scores.begin(), page.scores.end());
    data->maxRange = maxRangeAfter(page, data->Count());
    nextPageToken.MarkedRow += Leaderboard::kMaxRow;
    if (page.playerScore && !data->playerScore) data->playerScore = FindPlayerRow(data->scores);
    co_return page.scores;
}

void LeaderboardData::Drop() {
    data.reset();
    ++drops_;
}

ScoreRow FindPlayerRow(const ScoreRows& rows) {
    const auto found = std::ranges::find(rows, UserData::UserId(), &LeaderboardScore::UserId);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace pelora

/*
 * Turns each leaderboard call into one request: reads go out as GET with plain pairs, writes as
 * POST with an encrypted form. The public reads and updates only gather pairs and pick a path,
 * while the coroutines Read and Write await the request and absorb its exceptions; RegisterGameID
 * does both by itself. Board ids pass through ToServerId on their way out. All URLs start from one
 * stored base address, so a changed profile has no effect until UpdateURL runs.
 */
#include "social/leaderboards/leaderboard_rest_api.h"

#include "definitions/settings/global_config.h"
#include "foundation/net/rest_api.h"

namespace pelora {
namespace {

using API = LeaderboardRestAPI;

constexpr int kFailed = -1;

struct BaseAddress : PerWorld<BaseAddress> {
    static std::string OfProfile() { return GlobalConfig::Ins().LeaderboardURL() + "/leaderboard/"; }

    std::string url = OfProfile();
};

enum class OnError { Log, Ignore };

// The pairs are taken by value because the coroutine must own them while it is suspended. The
// action is kept as a bare pointer, so it has to outlive the request, as the static path constants
// do.
API::Reply Read(const char* action, RequestPairs pairs) {
    try {
        co_return co_await RestAPI::GET<LeaderboardDataInternal>(API::GetRequestUrl(action), pairs);
    } catch (const std::exception&) {
        // The other fields keep their defaults: no rows, a null playerScore and a maxRange of -1.
        co_return {.code = kFailed};
    }
}

// This is no coroutine: it copies what the references hold into the pairs before it returns, so
// the caller's strings need not outlive the call. The periods travel as their enum numbers, for
// example timeSpan 3 and timeForm 1 for the previous AllTime period.
API::Reply ReadForPlayer(const char* action, const std::string& userId, const std::string& leaderboardId,
                         LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm, const RequestPairs& rows) {
    RequestPairs pairs{{"id", API::ToServerId(leaderboardId)},
                       {"userId", userId},
                       {"timeSpan", static_cast<int>(timeSpan)},
                       {"timeForm", static_cast<int>(timeForm)}};
    pairs.insert(pairs.end(), rows.begin(), rows.end());
    return Read(action, std::move(pairs));
}

FormFields Encrypted(const RequestPairs& pairs) {
    return WebRequestBuilder::BuilFormWithEncryptByKey(GlobalConfig::Ins().formKey, pairs);
}

// The form follows isList and not the number of ids: a vector with a single id still goes out
// under "ids", as an array of one. The single form needs at least one id, which the string
// constructors of LeaderboardIds provide. The path must be chosen by the same flag, as the callers
// do.
RequestPairs::value_type Addressee(const LeaderboardIds& boards) {
    if (!boards.isList) return {"id", API::ToServerId(boards.ids.front())};
    Json ids = Json::Array();
    for (const std::string& id : boards.ids) ids.Append(API::ToServerId(id));
    return {"ids", std::move(ids)};
}

// The form is encrypted inside the try, so an exception from that step is handled like one from
// the request. Either way the task completes normally, and the caller can't tell a failed write
// from a good one.
Task<> Write(const char* action, RequestPairs pairs, OnError onError) {
    try {
        co_await RestAPI::POST(API::GetRequestUrl(action), Encrypted(pairs));
    } catch (const std::exception& error) {
        if (onError == OnError::Log) Log::Error("{}", error.what());
    }
}

}  // namespace

std::string LeaderboardRestAPI::GetRequestUrl(std::string_view action) {
    return BaseAddress::Ins().url + std::string(action);
}

void LeaderboardRestAPI::UpdateURL() {
    BaseAddress::Ins().url = BaseAddress::OfProfile();
}

// With the game id "g1", the board "daily" becomes "g1:daily". The prefix is added
// unconditionally, so an id that already has it would get a second one.
std::string LeaderboardRestAPI::ToServerId(std::string_view leaderboardId) {
    return fmt::format("{}:{}", GlobalConfig::Ins().gameId, leaderboardId);
}

API::Reply LeaderboardRestAPI::LoadCenterScores(const std::string& userId, const std::string& leaderboardId,
                                                LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                                                int maxRow) {
    return ReadForPlayer(kLoadCenterScores, userId, leaderboardId, timeSpan, timeForm, {{"maxRow", maxRow}});
}

API::Reply LeaderboardRestAPI::LoadTopScores(const std::string& userId, const std::string& leaderboardId,
                                             LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm, int maxRow) {
    return ReadForPlayer(kLoadTopScores, userId, leaderboardId, timeSpan, timeForm, {{"maxRow", maxRow}});
}

API::Reply LeaderboardRestAPI::LoadMoreScore(const std::string& userId, const ScorePageToken& token,
                                             LeaderboardTimeForm timeForm, int maxRow) {
    // The page starts at the token's MarkedRow, and the token's own period is used, so a page
    // continues the list that the token was made for.
    return ReadForPlayer(kLoadMoreScores, userId, token.leaderboardId, token.timespan, timeForm,
                         {{"fromRow", token.MarkedRow}, {"maxRow", maxRow}});
}

API::Reply LeaderboardRestAPI::LoadScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int fromRow,
                                          int maxRow) {
    return Read(kLoadScores, {{"id", ToServerId(leaderboardId)},
                              {"timeSpan", static_cast<int>(timeSpan)},
                              {"fromRow", fromRow},
                              {"maxRow", maxRow}});
}

API::Reply LeaderboardRestAPI::LoadScoresByRange(const std::string& /*userId*/, const std::string& leaderboardId,
                                                 std::uint64_t minScore, std::uint64_t maxScore, int fromRow,
                                                 int maxRow) {
    return Read(kLoadRangeScores, {{"id", ToServerId(leaderboardId)},
                                   {"minScore", minScore},
                                   {"maxScore", maxScore},
                                   {"fromRow", fromRow},
                                   {"maxRow", maxRow}});
}

Task<> LeaderboardRestAPI::ReportScoreAsync(const std::string& userId, const LeaderboardIds& boards,
                                            std::uint64_t score, const std::string& metadata, bool isOverride) {
    // A failed report to a single board is logged, while one to a list of boards is dropped
    // silently.
    return Write(
        boards.isList ? kReportScoresV3 : kReportScoreV3,
        {Addressee(boards), {"score", score}, {"userId", userId}, {"metadata", metadata}, {"override", isOverride}},
        boards.isList ? OnError::Ignore : OnError::Log);
}

Task<> LeaderboardRestAPI::UpdateDataAsync(const std::string& userId, const LeaderboardIds& boards,
                                           const std::string& userName, const std::string& metadata) {
    // The whole row travels as one serialized string. Its value is 0 and its rank stays -1,
    // because this call is given neither.
    const std::string data = RestAPI::Serialize(LeaderboardScore(userId, userName, 0, metadata));
    return Write(boards.isList ? kUpdateDatas : kUpdateData, {Addressee(boards), {"userId", userId}, {"data", data}},
                 OnError::Ignore);
}

Task<> LeaderboardRestAPI::UpdateMetadataAsync(const std::string& userId, const LeaderboardIds& boards,
                                               const std::string& metadata) {
    return Write(boards.isList ? kUpdateMetas : kUpdateMeta,
                 {Addressee(boards), {"userId", userId}, {"metadata", metadata}}, OnError::Ignore);
}

Task<> LeaderboardRestAPI::UpdateNameAsync(const std::string& userId, const LeaderboardIds& boards,
                                           const std::string& userName) {
    return Write(boards.isList ? kUpdateNames : kUpdateName,
                 {Addressee(boards), {"userId", userId}, {"userName", userName}}, OnError::Log);
}

// The strings are taken by value since this function is itself a coroutine. An empty result means
// that the request threw; the code inside a result is not looked at here, so a caller has both to
// check.
Task<std::optional<GameIdResult>> LeaderboardRestAPI::RegisterGameID(std::string gameId, std::string appId) {
    try {
        co_return co_await RestAPI::POST<GameIdResult>(GetRequestUrl(kRegister),
                                                       Encrypted({{"gameId", gameId}, {"appId", appId}}));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace pelora

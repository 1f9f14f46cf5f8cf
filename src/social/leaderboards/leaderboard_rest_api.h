#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/task.h"
#include "social/leaderboards/leaderboard_records.h"

namespace pelora {

/// What a write is addressed to: one leaderboard, or a list of them. The service has a path for each form.
struct LeaderboardIds {
    LeaderboardIds(const char* id) : ids{id} {}
    LeaderboardIds(std::string id) : ids{std::move(id)} {}
    LeaderboardIds(std::vector<std::string> ids) : ids(std::move(ids)), isList(true) {}

    std::vector<std::string> ids;
    bool isList = false;
};

/// The wire format of the leaderboard service. Nothing here fails towards its caller: a read that goes wrong yields
/// the code -1, and a write completes whatever became of it.
class LeaderboardRestAPI {
public:
    using Reply = Task<LeaderboardDataInternal>;

    static constexpr char kLoadCenterScores[] = "center";
    static constexpr char kLoadTopScores[] = "top";
    static constexpr char kLoadMoreScores[] = "more";
    static constexpr char kLoadScores[] = "scores";
    static constexpr char kLoadRangeScores[] = "range-scores";
    static constexpr char kReportScoreV3[] = "report-v3";
    static constexpr char kReportScoresV3[] = "reports-v3";
    static constexpr char kUpdateData[] = "update";
    static constexpr char kUpdateDatas[] = "update-datas";
    static constexpr char kUpdateMeta[] = "update-meta";
    static constexpr char kUpdateMetas[] = "update-metas";
    static constexpr char kUpdateName[] = "update-name";
    static constexpr char kUpdateNames[] = "update-names";
    static constexpr char kRegister[] = "register";

    explicit LeaderboardRestAPI(std::string_view name) : leaderboardName(ToServerId(name)) {}

    /// The base address is read from the launch profile at the first use, and again only by `UpdateURL`.
    static std::string GetRequestUrl(std::string_view action);
    static void UpdateURL();
    static std::string ToServerId(std::string_view leaderboardId);

    static Reply LoadCenterScores(const std::string& userId, const std::string& leaderboardId,
                                  LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm, int maxRow);
    static Reply LoadTopScores(const std::string& userId, const std::string& leaderboardId,
                               LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm, int maxRow);
    static Reply LoadMoreScore(const std::string& userId, const ScorePageToken& token, LeaderboardTimeForm timeForm,
                               int maxRow);
    static Reply LoadScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow);
    /// The user id is not sent.
    static Reply LoadScoresByRange(const std::string& userId, const std::string& leaderboardId, std::uint64_t minScore,
                                   std::uint64_t maxScore, int fromRow, int maxRow);

    /// With `isOverride` the score replaces a higher one.
    static Task<> ReportScoreAsync(const std::string& userId, const LeaderboardIds& boards, std::uint64_t score,
                                   const std::string& metadata, bool isOverride);
    static Task<> UpdateDataAsync(const std::string& userId, const LeaderboardIds& boards, const std::string& userName,
                                  const std::string& metadata);
    static Task<> UpdateMetadataAsync(const std::string& userId, const LeaderboardIds& boards,
                                      const std::string& metadata);
    static Task<> UpdateNameAsync(const std::string& userId, const LeaderboardIds& boards, const std::string& userName);
    static Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string appId);

    std::string leaderboardName;
};

}  // namespace pelora

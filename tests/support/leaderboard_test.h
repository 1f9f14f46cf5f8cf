#pragma once

#include <fmt/format.h>

#include "platform/local/web/leaderboard_store.h"
#include "platform/local/web/web_services.h"
#include "social/leaderboards/leaderboard.h"
#include "support/player_test.h"
#include "userdata/profile/user_data.h"

namespace pelora {

/// A test in which the player "me" meets the embedded leaderboard service.
class LeaderboardTest : public PlayerTest {
protected:
    using enum LeaderboardTimespan;
    using enum LeaderboardTimeForm;

    static constexpr char kBoard[] = "normal";

    void SetUpWorld() override {
        PlayerTest::SetUpWorld();
        UserData::SetUserId("me");
    }

    static std::uint64_t ScoreAtRank(int rank) { return 10'000 - 10 * rank; }

    /// The players "p1", "p2" and so on, in that order.
    static void Seed(int players) {
        for (int rank = 1; rank <= players; ++rank) {
            Service<LeaderboardStore>().Report({LeaderboardRestAPI::ToServerId(kBoard)}, fmt::format("p{}", rank),
                                               ScoreAtRank(rank), LeaderboardStore::Keep::Best);
        }
    }

    static void PlaceMe(int rank) { Leaderboard::SubmitScore(kBoard, ScoreAtRank(rank) + 5, true); }

    /// The name that `Faults` knows a path by.
    static std::string Call(std::string_view action) { return fmt::format("http.send/leaderboard/{}", action); }
    static int Requests(std::string_view action) { return Faults::Ins().Count(Call(action)); }

    /// Makes the service answer every read with this text.
    static void AnswerReadsWith(std::string body) {
        for (const std::string action : {"top", "more", "center", "scores", "range-scores"}) {
            Service<WebServices>().Route(HttpMethod::Get, "/leaderboard/" + action,
                                         [body](const WebRequest&) { return WebReply{.body = body}; });
        }
    }

    static std::string Ranks(const ScoreRows& rows) {
        if (rows.empty()) return "none";
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i]->Rank() != rows[i - 1]->Rank() + 1) return "not in a run";
        }
        return fmt::format("{}-{}", rows.front()->Rank(), rows.back()->Rank());
    }
};

}  // namespace pelora

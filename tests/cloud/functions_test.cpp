#include "cloud/functions/cloud_function_helper.h"
#include "cloud/functions/sync_arena.h"
#include "cloud/functions/sync_date.h"
#include "engine/data/calendar.h"
#include "platform/cloud/cloud_functions.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

int ErrorLines() {
    return static_cast<int>(std::ranges::count(Log::History(), Log::Level::Error, &Log::Line::level));
}

class ServerFunctionsTest : public PlatformTest {
protected:
    std::string player = SignIn();
};

TEST_F(ServerFunctionsTest, DaysWeeksAndMonthsEndAtALocalMidnight) {
    Calendar::Ins().Set(DateTime(2026, 1, 31, 23), TimeSpan::FromHours(-5));
    EXPECT_NEAR(Await(SyncDate::PushSeconds(player, 1, 600)), 600, 0.001);
    EXPECT_NEAR(Await(SyncDate::PushDays(player, 2, 1)), kHour, 1);
    EXPECT_NEAR(Await(SyncDate::PushWeek(player, 3, 2)), kHour + 13 * kDay, 1);
    EXPECT_NEAR(Await(SyncDate::PushMonth(player, 4, 1)), kHour + 27 * kDay, 1);
}

TEST_F(ServerFunctionsTest, TimersAreKeptForEachPlayerAndKey) {
    Await(SyncDate::PushSeconds("shared", 5, 10));
    Await(SyncDate::PushSeconds("shared", 5, 100));
    Await(SyncDate::PushSeconds("other", 6, 500));

    SwitchDevice("stranger");
    EXPECT_THROW(Await(SyncDate::Get("shared", 5)), ServiceError);
    SignIn();
    EXPECT_EQ(Await(SyncDate::Get("shared", 5)), -1);
    EXPECT_THAT(Await(SyncDate::Gets("shared")), Optional(IsEmpty()));
    Await(SyncDate::Delete("shared"));

    SwitchDevice("phone");
    Calendar::Ins().Skip(TimeSpan::FromSeconds(130));
    EXPECT_THAT(Await(SyncDate::Gets("shared")), Optional(ElementsAre(Pair(5, DoubleNear(-30, 1)))));
    Await(SyncDate::Delete("shared"));
    EXPECT_EQ(Await(SyncDate::Get("shared", 5)), -1);
    EXPECT_NEAR(Await(SyncDate::Get("other", 6)), 370, 1);
}

TEST_F(ServerFunctionsTest, AFailedCallFailsEveryPushOfItsBatchAndIsNotAnEmptyList) {
    Faults::Ins().Fail("cloud.functions");
    const auto first = SyncDate::PushDays(player, 1, 1);
    const auto second = SyncDate::PushDays(player, 2, 1);
    EXPECT_THROW(Await(first), ServiceError);
    EXPECT_THROW(Await(second), ServiceError);
    EXPECT_EQ(Await(SyncDate::Gets(player)), std::nullopt);
    EXPECT_EQ(ErrorLines(), 2);

    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_EQ(ErrorLines(), 2);
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
    EXPECT_EQ(ErrorLines(), 3);
}

TEST_F(ServerFunctionsTest, ANewSeasonBeginsEveryMonday) {
    const ArenaInfo arena = Await(SyncArena::GetArena()).value();
    EXPECT_NEAR((arena.nextSeasonTime - DateTime(2026, 3, 16)).TotalSeconds(), 0, 0.1);

    Calendar::Ins().Set(arena.nextSeasonTime.AddSeconds(-1));
    EXPECT_EQ(Await(SyncArena::GetArena()).value().season, arena.season);
    Calendar::Ins().Set(arena.nextSeasonTime);
    EXPECT_EQ(Await(SyncArena::GetArena()).value().season, arena.season + 1);
}

TEST_F(ServerFunctionsTest, ACodeIsExchangedOnceAndItsTokenRevokedOnce) {
    const std::string token = Await(CloudFunctionHelper::GetRefreshToken("code"));
    EXPECT_NE(token, "");
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_TRUE(Await(CloudFunctionHelper::RevokeToken(token)));
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
}

/// A server that gives one answer to everything.
struct ScriptedFunctions : CloudFunctions {
    Task<std::string> Call(std::string function, Json payload) override {
        calls.push_back(function + " " + payload.Dump());
        return Faults::Ins().Serve("scripted", [this] { return answer; });
    }

    std::string answer;
    std::vector<std::string> calls;
};

class FunctionProtocolTest : public WorldTest {
protected:
    ScriptedFunctions& server = world->Provide<CloudFunctions>(std::make_unique<ScriptedFunctions>());
};

TEST_F(FunctionProtocolTest, PushesOfOneWindowTravelInOneCallForEachKindAndKey) {
    server.answer = R"([{"id":5,"seconds":1.5},{"id":5,"seconds":9}])";
    Time::SetScale(0);
    Faults::Ins().Stall("scripted");
    const auto first = SyncDate::PushSeconds("b", 5, 10);
    SyncDate::PushDays("b", 1, 2);
    RunFrames(2);
    SyncDate::PushSeconds("a", 8, 40);
    const auto leftOut = SyncDate::PushSeconds("b", 7, 20);
    const auto repeated = SyncDate::PushSeconds("b", 5, 30);
    RunFrames();
    SyncDate::PushSeconds("b", 9, 50);
    RunFrames(3);

    EXPECT_THAT(server.calls, ElementsAre(R"(syncdate-pushseconds {"key":"b","ids":[5,7,5],"values":[10,20,30]})",
                                          R"(syncdate-pushseconds {"key":"a","ids":[8],"values":[40]})",
                                          R"(syncdate-pushdays {"key":"b","ids":[1],"values":[2]})",
                                          R"(syncdate-pushseconds {"key":"b","ids":[9],"values":[50]})"));
    Faults::Ins().Clear();
    EXPECT_EQ(Await(first), 1.5);
    EXPECT_EQ(Await(repeated), 1.5);
    EXPECT_EQ(Await(leftOut), 0);
}

TEST_F(FunctionProtocolTest, AnAnswerThatCannotBeReadLeavesNothingPending) {
    for (const char* answer : {"", "12"}) {
        server.answer = answer;
        const int errors = ErrorLines();
        EXPECT_EQ(Await(SyncDate::PushDays("key", 1, 1)), 0);
        EXPECT_EQ(ErrorLines(), errors + 1);
        EXPECT_THROW(Await(SyncDate::PushWeek("key", 1, 1)), JsonError);
        EXPECT_THROW(Await(SyncArena::GetArena()), JsonError);
        EXPECT_EQ(Await(SyncDate::Gets("key")), std::nullopt);
    }
}

TEST_F(FunctionProtocolTest, APartialAnswerGivesWhatItHolds) {
    server.answer = R"({"seconds":"2.25","result":0})";
    EXPECT_EQ(Await(SyncDate::Get("key", 1)), 2.25);
    EXPECT_FALSE(Await(SyncArena::GetArena()));
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
}

}  // namespace
}  // namespace pelora

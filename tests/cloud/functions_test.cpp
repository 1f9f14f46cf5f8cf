/*
 * Checks timers, arena seasons and token exchange at two levels. ServerFunctionsTest signs a
 * player in and goes through the functions backend of the platform fixture, so results depend on
 * the player, the key and the Calendar, which serves as the shared clock. FunctionProtocolTest
 * puts ScriptedFunctions in the backend's place, which records what was sent and returns a fixed
 * answer, so batching and the reading of answers can be checked alone. Faults makes either of them
 * fail or stall on demand.
 */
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
using testing::ResultOf;

/// How far an end lies from now, or from another moment.
double SecondsTo(DateTime end, DateTime from = Calendar::Ins().Now()) {
    // Positive while the end lies ahead and negative once it has passed. The default for the
    // second moment is read anew at each call, so a test that needs precision takes its own
    // reading first and passes it in.
    return (end - from).TotalSeconds();
}

// Counts over the whole log history, so tests compare running totals or the difference from an
// earlier count.
int ErrorLines() {
    return static_cast<int>(std::ranges::count(Log::History(), Log::Level::Error, &Log::Line::level));
}

class ServerFunctionsTest : public PlatformTest {
protected:
    // Signed in while the fixture is constructed, so a test body starts with a player the server
    // knows.
    std::string player = SignIn();
};

TEST_F(ServerFunctionsTest, DaysWeeksAndMonthsEndExactlyAtALocalMidnight) {
    // An hour before the end of January. One day therefore ends at the next midnight, 1 February,
    // and not 24 hours on; two weeks are 14 dates on, 14 February; one month from the 31st has no
    // matching date and falls back to 28 February.
    Calendar::Ins().Set(DateTime(2026, 1, 31, 23), TimeSpan::FromHours(-5));
    const DateTime pushed = Calendar::Ins().Now();
    EXPECT_NEAR(SecondsTo(Await(SyncDate::PushSeconds(player, 1, 600)), pushed), 600, 0.1);
    EXPECT_EQ(Await(SyncDate::PushDays(player, 2, 1)), DateTime(2026, 2, 1));
    EXPECT_EQ(Await(SyncDate::PushWeek(player, 3, 2)), DateTime(2026, 2, 14));
    EXPECT_EQ(Await(SyncDate::PushMonth(player, 4, 1)), DateTime(2026, 2, 28));
}

TEST_F(ServerFunctionsTest, ABatchedPushCountsFromWhenItWasMadeAsFarBackAsABatchCanWait) {
    const DateTime midnight(2026, 3, 11);
    // Each row sets the clock to a number of seconds past midnight and sends a push with the age
    // it claims. At 0.03 with age 0.05 the push was made before midnight, so its day is already
    // over by 0.03 seconds. A negative age counts as none. An age of 4.5 is still believed at 4
    // seconds past midnight, but an hour at 6 seconds past does not move the push back into
    // yesterday.
    const struct {
        double now;
        const char* function;
        const char* ages;
        double secondsAnswered;
    } pushes[] = {
        {0.03, "syncdate-pushdays", nullptr, 86400 - 0.03},  // a device that does not say
        {0.03, "syncdate-pushdays", "[0.05]", -0.03},       {0.03, "syncdate-pushdays", "[-1]", 86400 - 0.03},
        {6, "syncdate-pushdays", "[3600]", 86400 - 6},      {4, "syncdate-pushdays", "[4.5]", -4},
        {4, "syncdate-pushseconds", "[0.25]", 1 - 0.25},
    };
    for (const auto& [now, function, ages, secondsAnswered] : pushes) {
        SCOPED_TRACE(ages ? ages : "no ages");
        Calendar::Ins().Set(midnight.AddSeconds(now));
        Json payload = Json::Object({{"key", player}, {"ids", Json::Parse("[1]")}, {"values", Json::Parse("[1]")}});
        // Without ages the field is left out altogether, which is a different payload from one
        // with an empty list.
        if (ages) payload["ages"] = Json::Parse(ages);
        const Json answer = Json::Parse(Await(Service<CloudFunctions>().Call(function, std::move(payload))));
        EXPECT_NEAR(answer.Items().at(0).At("seconds").AsDouble(), secondsAnswered, 1e-3) << function;
    }
}

TEST_F(ServerFunctionsTest, TimersAreKeptForEachPlayerAndKey) {
    Await(SyncDate::PushSeconds("shared", 5, 10));
    Await(SyncDate::PushSeconds("shared", 5, 100));
    Await(SyncDate::PushSeconds("other", 6, 500));

    // A device without a signed-in player is refused. Once signed in, the stranger is a separate
    // player: the same key holds nothing, and the delete below must not touch the first player's
    // timers.
    SwitchDevice("stranger");
    EXPECT_THROW(Await(SyncDate::Get("shared", 5)), ServiceError);
    SignIn();
    const DateTime asked = Calendar::Ins().Now();
    EXPECT_NEAR(SecondsTo(Await(SyncDate::Get("shared", 5)), asked), -1, 1e-6) << "unknown, so due a second ago";
    // An empty list that has a value means the server answered and knows no timers; a failed call
    // gives no value at all.
    EXPECT_THAT(Await(SyncDate::Gets("shared")), Optional(IsEmpty()));
    Await(SyncDate::Delete("shared"));

    SwitchDevice("phone");
    Calendar::Ins().Skip(TimeSpan::FromSeconds(130));
    // The second push to id 5 replaced the first: 100 seconds less the 130 skipped leaves -30,
    // where the first push would have given -120.
    EXPECT_THAT(
        Await(SyncDate::Gets("shared")),
        Optional(ElementsAre(Pair(5, ResultOf([](DateTime end) { return SecondsTo(end); }, DoubleNear(-30, 1))))));
    // Deleting one key leaves the other alone, so its 500 seconds have run down to 370.
    Await(SyncDate::Delete("shared"));
    EXPECT_NEAR(SecondsTo(Await(SyncDate::Get("shared", 5))), -1, 0.1);
    EXPECT_NEAR(SecondsTo(Await(SyncDate::Get("other", 6))), 370, 1);
}

// Both pushes fall into the same window and share a call, so its failure has to reach both waiting
// tasks.
TEST_F(ServerFunctionsTest, AFailedCallFailsEveryPushOfItsBatchAndIsNotAnEmptyList) {
    Faults::Ins().Fail("cloud.functions");
    const auto first = SyncDate::PushDays(player, 1, 1);
    const auto second = SyncDate::PushDays(player, 2, 1);
    EXPECT_THROW(Await(first), ServiceError);
    EXPECT_THROW(Await(second), ServiceError);
    EXPECT_EQ(Await(SyncDate::Gets(player)), std::nullopt);
    // Three awaited results have failed by now, but they leave two error lines, since the shared
    // call is not logged once for each push.
    EXPECT_EQ(ErrorLines(), 2);

    // A failed exchange shows in its result and adds no error line, whereas the failed revocation
    // below adds one.
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_EQ(ErrorLines(), 2);
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
    EXPECT_EQ(ErrorLines(), 3);
}

TEST_F(ServerFunctionsTest, ANewSeasonBeginsEveryMonday) {
    const ArenaInfo arena = Await(SyncArena::GetArena()).value();
    EXPECT_EQ(arena.nextSeasonTime, DateTime(2026, 3, 16));

    // The boundary belongs to the new season: one second before it the old number still holds, and
    // at the exact moment the number is one higher.
    Calendar::Ins().Set(arena.nextSeasonTime.AddSeconds(-1));
    EXPECT_EQ(Await(SyncArena::GetArena()).value().season, arena.season);
    Calendar::Ins().Set(arena.nextSeasonTime);
    EXPECT_EQ(Await(SyncArena::GetArena()).value().season, arena.season + 1);
}

TEST_F(ServerFunctionsTest, ACodeIsExchangedOnceAndItsTokenRevokedOnce) {
    const std::string token = Await(CloudFunctionHelper::GetRefreshToken("code"));
    EXPECT_NE(token, "");
    // The first exchange used the code up. Revoking takes the token that came out of it; the code
    // itself is refused.
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_TRUE(Await(CloudFunctionHelper::RevokeToken(token)));
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
}

/// A server that gives one answer to everything.
struct ScriptedFunctions : CloudFunctions {
    // The call is written down before the fault point is reached, so a stalled or failing call
    // still appears in the lists.
    Task<std::string> Call(std::string function, Json payload) override {
        functions.push_back(function);
        calls.push_back(function + " " + payload.Dump());
        calledAt.push_back(Calendar::Ins().Now());
        return Faults::Ins().Serve("scripted", [this] { return answer; });
    }

    /// The seconds that an answer counts, from when the last call reached this server.
    double SecondsFromCall(DateTime end) const { return SecondsTo(end, calledAt.back()); }

    std::string answer;
    // These lists and calledAt grow together, so one index describes the same call in all three.
    std::vector<std::string> functions, calls;
    std::vector<DateTime> calledAt;
};

class FunctionProtocolTest : public WorldTest {
protected:
    // The world owns the server and the fixture keeps a reference. The initializer needs the world
    // that the base class has already made.
    ScriptedFunctions& server = world->Provide<CloudFunctions>(std::make_unique<ScriptedFunctions>());
};

// A window closes three frames after the push that opened it, which makes 0.05 seconds at 60
// frames a second. Pushes made two frames in have waited a single frame, 0.017, when the call
// leaves. The push after the third frame is too late and opens a window of its own.
TEST_F(FunctionProtocolTest, PushesOfOneWindowTravelInOneCallForEachKindAndKey) {
    server.answer = R"([{"id":5,"seconds":1.5},{"id":5,"seconds":9}])";
    // With game time stopped, the window still has to close, so it must run on real time.
    Time::SetScale(0);
    // Holds the answers back until the faults are cleared, so the later pushes are made while
    // nothing has been answered yet.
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

    // Each push says how long it waited for its call, to the millisecond.
    EXPECT_THAT(
        server.calls,
        ElementsAre(R"(syncdate-pushseconds {"key":"b","ids":[5,7,5],"values":[10,20,30],"ages":[0.05,0.017,0.017]})",
                    R"(syncdate-pushseconds {"key":"a","ids":[8],"values":[40],"ages":[0.017]})",
                    R"(syncdate-pushdays {"key":"b","ids":[1],"values":[2],"ages":[0.05]})",
                    R"(syncdate-pushseconds {"key":"b","ids":[9],"values":[50],"ages":[0.05]})"));
    Faults::Ins().Clear();
    // The answers come frames later, and count from when their call went out.
    const DateTime firstCall = server.calledAt.front();
    // Both pushes of id 5 take the first entry with that id, 1.5 and not 9. Id 7 is missing from
    // the answer and so ends at the moment of the call.
    EXPECT_NEAR(SecondsTo(Await(first), firstCall), 1.5, 1e-6);
    EXPECT_NEAR(SecondsTo(Await(repeated), firstCall), 1.5, 1e-6);
    EXPECT_NEAR(SecondsTo(Await(leftOut), firstCall), 0, 1e-6);
}

TEST_F(FunctionProtocolTest, EachKindGoesOutInThePlaceOfItsFirstPush) {
    server.answer = "[]";
    for (const bool daysFirst : {true, false}) {
        if (daysFirst) SyncDate::PushDays("key", 1, 1);
        SyncDate::PushSeconds("key", 2, 60);
        if (!daysFirst) SyncDate::PushDays("key", 1, 1);
        // Twice the length of a window, so the two rounds cannot share a call.
        RunSeconds(0.1);
    }
    EXPECT_THAT(server.functions,
                ElementsAre("syncdate-pushdays", "syncdate-pushseconds", "syncdate-pushdays", "syncdate-pushseconds"));
}

TEST_F(FunctionProtocolTest, AnAnswerThatCannotBeReadLeavesNothingPending) {
    for (const char* answer : {"", "12"}) {
        server.answer = answer;
        const int errors = ErrorLines();
        // A pushed day falls back to an end at the moment of the call and logs one error. The week
        // and the arena pass the JsonError on, and the list comes back without a value.
        EXPECT_NEAR(server.SecondsFromCall(Await(SyncDate::PushDays("key", 1, 1))), 0, 1e-6);
        EXPECT_EQ(ErrorLines(), errors + 1);
        EXPECT_THROW(Await(SyncDate::PushWeek("key", 1, 1)), JsonError);
        EXPECT_THROW(Await(SyncArena::GetArena()), JsonError);
        EXPECT_EQ(Await(SyncDate::Gets("key")), std::nullopt);
    }
}

TEST_F(FunctionProtocolTest, APartialAnswerGivesWhatItHolds) {
    server.answer = R"({"seconds":"2.25","result":0})";
    // The seconds arrive as text and are still read as a number.
    EXPECT_NEAR(server.SecondsFromCall(Await(SyncDate::Get("key", 1))), 2.25, 1e-6);
    // An object without the arena's fields gives no value instead of throwing.
    EXPECT_FALSE(Await(SyncArena::GetArena()));
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
}

}  // namespace
}  // namespace pelora

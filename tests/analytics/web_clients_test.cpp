/*
 * Checks the forms that the tracking server is posted and the answers of the game service. A run
 * starts with one PeloraVendor, whose openApp form asks the server for a user id; the answer is
 * kept in the preferences and goes into later forms. The tests read the posted forms back as text,
 * either from a real loopback server or from the one inside the process. What must last from run
 * to run, the id and the session times, is tested by playing several runs in a row.
 */
#include "analytics/game_service_api.h"
#include "analytics/tracking_test.h"
#include "engine/data/calendar.h"
#include "platform/app_info.h"
#include "platform/preferences.h"
#include "support/loopback_server.h"

namespace pelora::tracking {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class TrackingServerTest : public TrackingTest {
protected:
    static void Start() {
        ListVendors({"PeloraVendor"});
        TrackingManager::Init();
    }
    // Empty until the server has answered the first openApp form.
    static std::string StoredId() { return Service<Preferences>().GetString("trackingUserId"); }

    /// Plays one run, and gives the form of its quit.
    std::string PlayFor(double seconds) {
        Start();
        RunSeconds(seconds);
        world->Quit();
        // The quit is the last thing posted, and its form is taken before the restart, which posts
        // anew.
        const std::string last = Posts().back();
        Restart();
        return last;
    }
};

// The loopback server hands a form on with its fields sorted by name.
TEST_F(TrackingServerTest, PostsItsFormsOverRealHttp) {
    LoopbackServer server;
    // The address must be set before Start(), which already posts the first form.
    GlobalConfig::Ins().trackingServer = server.Address();
    Start();
    // The answer takes a while over real HTTP, and the next form must go out under the assigned
    // id.
    ASSERT_TRUE(RunUntil([] { return !StoredId().empty(); }));
    const std::string assigned = StoredId();
    EXPECT_THAT(Posts(), ElementsAre("openApp/ appVersion=" + Service<AppInfo>().version +
                                     "&gameId=donuts&osVersion=Linux&userID=0"));

    TrackingManager::OnUserLogin("ann");
    // A parameter of the event takes the place of a default field, so gameId is "mine" here. The
    // signs & and = inside a text are escaped, as they would otherwise split the form.
    TrackingManager::SendEvent("note", {{"text", "a&b=c"}, {"won", true}, {"share", 0.5}, {"gameId", "mine"}});
    TrackingManager::OnInterstitialShow("n", "p", "a");
    TrackingManager::OnRewardAdsNoFill();
    TrackingManager::OnRewardAdsLoad({}, "p");
    TrackingManager::OnRewardInterNoFill();
    ASSERT_TRUE(RunUntil([] { return Posts().size() == 7; }));
    // The sign-in itself still goes out under the assigned id, and the forms after it under "ann".
    // Separate requests may arrive in any order, so the order is not compared.
    EXPECT_THAT(Posts(1), UnorderedElementsAre("userLogin/ authId=ann&gameId=donuts&userID=" + assigned,
                                               "note gameId=mine&share=0.5&text=a%26b%3Dc&userID=ann&won=true",
                                               "adEvent adStatus=show&adType=intersial&gameId=donuts&userID=ann",
                                               "adEvent adStatus=nofill&adType=reward&gameId=donuts&userID=ann",
                                               "rewarded_load gameId=donuts&placement=p&userID=ann",
                                               "reward_inter_no_fill gameId=donuts&userID=ann"));
    // One openApp and six later forms show that the posts really went through the socket.
    EXPECT_EQ(server.Received().size(), 7u);
}

TEST_F(TrackingServerTest, AFormHoldsTheParametersInOrderAndThenTheDefaultFields) {
    Start();
    TrackingManager::OnLevelStart(4, "m", 0);
    EXPECT_EQ(Posts().back(), "level_start level=4&value=4&level_mode=m&attempt_num=0&gameId=donuts&userID=0");
}

TEST_F(TrackingServerTest, KeepsTheAssignedIdThroughFailuresAndRestarts) {
    const auto replyWith = [](std::string body) {
        Service<WebServices>().Route(HttpMethod::Post, "/tracking/openApp/",
                                     [=](const WebRequest&) { return WebReply{200, body}; });
    };
    // The id comes wrapped in quotes of its own, which are stripped before it is stored: "\"A7\""
    // becomes A7.
    replyWith(R"({"userID": "\"A7\""})");
    PlayFor(0.1);
    // One reply is no JSON and the other has no userID; neither may wipe the stored id.
    for (const char* reply : {"<html>", "{}"}) {
        replyWith(reply);
        EXPECT_THAT(PlayFor(0.1), testing::EndsWith("userID=A7")) << reply;
    }

    Faults::Ins().Fail("http");
    Start();
    TrackingManager::OnBootStep(1);
    RunFrames(3);
    EXPECT_TRUE(Logged("HTTP ERROR"));
    EXPECT_EQ(StoredId(), "A7");
}

// The runs of one day are averaged: 10 and 30 seconds give (10 + 30) / 2 = 20. A new day starts
// over at 4.
TEST_F(TrackingServerTest, AQuitReportsTheAverageOfTodaysRuns) {
    EXPECT_THAT(PlayFor(10), StartsWith("closeApp/ avgSession=10&"));
    EXPECT_THAT(PlayFor(30), StartsWith("closeApp/ avgSession=20&"));
    // A year of 365 days can lead to the same day and month, so the year must count in the
    // comparison.
    Calendar::Ins().Skip(TimeSpan::FromDays(365));
    EXPECT_THAT(PlayFor(4), StartsWith("closeApp/ avgSession=4&"));
    // A date that cannot be read counts as another day, so the result is 8 and not (4 + 8) / 2 =
    // 6.
    Service<Preferences>().SetString("trackingDate", "damaged");
    EXPECT_THAT(PlayFor(8), StartsWith("closeApp/ avgSession=8&"));
}

TEST_F(TrackingTest, TheGameServiceAnswersUnderTheProfilesAddress) {
    EXPECT_EQ(Await(GameServiceAPI::Get<Json>("/get/geo")).At("country"), "ZZ");

    // The list in the content file is answered wrapped in a "data" field.
    Content::Ins().Override("backend/promoted_games.json", R"([{"Id": "pies"}])");
    EXPECT_EQ(Await(GameServiceAPI::Get<Json>("/igp/game-selections")).At("data").Dump(), R"([{"Id":"pies"}])");
    EXPECT_THAT([&] { Await(GameServiceAPI::Get<Json>("/nothing")); },
                testing::ThrowsMessage<ServiceError>(HasSubstr("HTTP ERROR ")));
}

}  // namespace
}  // namespace pelora::tracking

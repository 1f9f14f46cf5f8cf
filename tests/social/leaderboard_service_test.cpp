/*
 * Drives the leaderboard client from the call down to the stored rows. The first two tests put an
 * HTTP server on loopback and must call Connect before their first request; they check the rows
 * that come back, and the first also checks the requests the server received. The other tests stay
 * with the address the base fixture gives and look at ranking rules, period changes and failed
 * sends. Boards are compared as short strings, so one expectation covers rank, player and score
 * together.
 */
#include "definitions/settings/global_config.h"
#include "engine/data/calendar.h"
#include "foundation/net/rest_api.h"
#include "platform/encoding/xxtea.h"
#include "support/leaderboard_test.h"
#include "support/loopback_server.h"

namespace pelora {
namespace {

using API = LeaderboardRestAPI;

class LeaderboardServiceTest : public LeaderboardTest {
protected:
    // Points the client at this server. The configuration is given a pointer to profile_, a member
    // of the fixture, and UpdateURL runs last, once the new address is in the selected profile.
    void Connect(const LoopbackServer& server) {
        profile_.leaderboardUrl = server.Address();
        profile_.logRestApi = true;
        GlobalConfig::Ins().SetSelectedProfile(&profile_);
        API::UpdateURL();
    }

    /// Every row of a board as "rank:id:score|name|metadata".
    std::string Board(const std::string& board, LeaderboardTimespan span = AllTime,
                      LeaderboardTimeForm form = Current) {
        // Reads at most 25 rows. An empty board gives an empty string, and a row with no name or
        // metadata ends in two bare bars, as in "1:p1:9990||".
        std::vector<std::string> rows;
        for (const ScoreRow& row : Await(API::LoadTopScores("me", board, span, form, 25)).scores) {
            rows.push_back(fmt::format("{}|{}|{}", row->ToString(), row->UserName(), row->Metadata()));
        }
        return fmt::format("{}", fmt::join(rows, " "));
    }

    /// The action of a request, and the decrypted pairs of its form.
    static std::string Describe(const WebRequest& request) {
        // Keeps only what follows the last slash, so "/leaderboard/top" becomes "top". A GET stops
        // there, since its parameters are checked through the log. A POST hides its pairs in one
        // encrypted field, "data", which is opened with the same form key the client uses.
        std::string text = request.path.substr(request.path.rfind('/') + 1);
        if (request.method == HttpMethod::Get) return text;
        const Json pairs =
            Json::Parse(*Xxtea::DecryptFromBase64(*FindField(request.form, "data"), GlobalConfig::Ins().formKey));
        for (const auto& [name, value] : pairs.Members()) text += fmt::format(" {}={}", name, value.AsText());
        return text;
    }

private:
    ProfileConfig profile_;
};

TEST_F(LeaderboardServiceTest, ServesAllFourteenPathsOverTheWire) {
    const LoopbackServer server;
    Connect(server);
    // Rank n gets 10000 - 10n points: p1 has 9990, p5 has 9950 and p9 has 9910.
    Seed(9);
    const std::vector<std::string> both{"a", "b"};
    // 18446744073709551615 does not fit a signed 64-bit integer or survive a trip through a
    // double, so it shows that scores stay unsigned and exact all the way to the store.
    const std::uint64_t highest = std::numeric_limits<std::uint64_t>::max();

    // 9955 falls between p4 with 9960 and p5 with 9950, so "me" enters at rank 5 and the board
    // grows to ten rows. The expectations below rest on this.
    Await(API::ReportScoreAsync("me", kBoard, ScoreAtRank(5) + 5, {}, false));
    EXPECT_EQ(Ranks(Await(API::LoadCenterScores("me", kBoard, Weekly, Current, 3)).scores), "4-6");
    const LeaderboardDataInternal top = Await(API::LoadTopScores("me", kBoard, Monthly, Current, 2));
    EXPECT_EQ(Ranks(top.scores), "1-2");
    EXPECT_EQ(top.playerScore->ToString(), "5:me:9955");
    EXPECT_EQ(top.maxRange, 10);
    // Rows count from zero while ranks count from one: starting at row 8 gives rank 9 first, and
    // only two rows are left of the 25 asked for.
    EXPECT_EQ(Ranks(Await(API::LoadMoreScore("me", {kBoard, AllTime, PageDirection::Forward, 8}, Current, 25)).scores),
              "9-10");
    EXPECT_EQ(Ranks(Await(API::LoadScores(kBoard, AllTime, 2, 3)).scores), "3-5");
    // Both bounds are inclusive. Scores 9980, 9970, 9960, 9955 and 9950 match, which are ranks 2
    // to 6, and starting at row 1 skips the first of them.
    EXPECT_EQ(Ranks(Await(API::LoadScoresByRange("me", kBoard, 9950, 9980, 1, 25)).scores), "3-6");

    // Waits for a write, then reads both boards straight from the store, which adds no request to
    // the list checked at the end. The client's "a" is stored as "halfdozen:a".
    const auto rowsAfter = [&](const Task<>& write) {
        Await(write);
        std::string rows;
        for (const char* board : {"halfdozen:a", "halfdozen:b"}) {
            auto& store = Service<LeaderboardStore>();
            const auto row = store.StandingOf(store.Find(board, LeaderboardStore::Span::AllTime), "me").value();
            // The score must outlive every later write, even the data updates, whose payload
            // carries a value of 0.
            EXPECT_EQ(row.score, highest);
            rows += fmt::format("({}|{})", row.name, row.metadata);
        }
        return rows;
    };
    EXPECT_EQ(rowsAfter(API::ReportScoreAsync("me", both, highest, "m0", true)), "(|m0)(|m0)");
    EXPECT_EQ(rowsAfter(API::UpdateDataAsync("me", both, "Ann", "m1")), "(Ann|m1)(Ann|m1)");
    // A call with a single board must leave the other one alone, so the two halves of the string
    // drift apart from here on.
    EXPECT_EQ(rowsAfter(API::UpdateDataAsync("me", "a", "Bo", "m2")), "(Bo|m2)(Ann|m1)");
    EXPECT_EQ(rowsAfter(API::UpdateMetadataAsync("me", both, "m3")), "(Bo|m3)(Ann|m3)");
    EXPECT_EQ(rowsAfter(API::UpdateMetadataAsync("me", "b", "m4")), "(Bo|m3)(Ann|m4)");
    // An accented letter, a quote and dashes have to arrive unchanged.
    EXPECT_EQ(rowsAfter(API::UpdateNameAsync("me", both, "Zoë'--")), "(Zoë'--|m3)(Zoë'--|m4)");
    EXPECT_EQ(rowsAfter(API::UpdateNameAsync("me", "a", "Di")), "(Di|m3)(Zoë'--|m4)");
    EXPECT_EQ(Await(API::RegisterGameID("pies", "app1")).value().appId, "app1");

    // The server does not keep the order of a query, but the log does.
    for (const char* read : {"center?id=halfdozen:normal&userId=me&timeSpan=2&timeForm=0&maxRow=3",
                             "top?id=halfdozen:normal&userId=me&timeSpan=1&timeForm=0&maxRow=2",
                             "more?id=halfdozen:normal&userId=me&timeSpan=3&timeForm=0&fromRow=8&maxRow=25",
                             "scores?id=halfdozen:normal&timeSpan=3&fromRow=2&maxRow=3",
                             "range-scores?id=halfdozen:normal&minScore=9950&maxScore=9980&fromRow=1&maxRow=25"}) {
        // These lines also pin the numbers sent for the spans: 1 for Monthly, 2 for Weekly and 3
        // for AllTime.
        EXPECT_TRUE(Logged(server.Address() + "/leaderboard/" + read)) << read;
    }
    std::vector<std::string> wire;
    // Each call was awaited before the next began, so the requests arrive in the order of the
    // calls and can be compared as a sequence.
    for (const WebRequest& request : server.Received()) wire.push_back(Describe(request));
    const std::string ids = R"(ids=["halfdozen:a","halfdozen:b"])";
    EXPECT_THAT(
        wire,
        testing::ElementsAre(
            "report-v3 id=halfdozen:normal score=9955 userId=me metadata= override=false", "center", "top", "more",
            "scores", "range-scores",
            "reports-v3 " + ids + " score=18446744073709551615 userId=me metadata=m0 override=true",
            "update-datas " + ids +
                R"( userId=me data={"userId":"me","userName":"Ann","value":0,"rank":-1,"metadata":"m1"})",
            R"(update id=halfdozen:a userId=me data={"userId":"me","userName":"Bo","value":0,"rank":-1,"metadata":"m2"})",
            "update-metas " + ids + " userId=me metadata=m3", "update-meta id=halfdozen:b userId=me metadata=m4",
            "update-names " + ids + " userId=me userName=Zoë'--", "update-name id=halfdozen:a userId=me userName=Di",
            "register gameId=pies appId=app1"));
}

TEST_F(LeaderboardServiceTest, RefusesMalformedAndWronglyKeyedRequestsAndChangesNothing) {
    const LoopbackServer server;
    Connect(server);
    Seed(1);
    const std::string key = GlobalConfig::Ins().formKey;
    // Builds a complete report and puts the caller's pairs behind the sound ones. With {"score",
    // -1} the form holds score 5 and then score -1, so a case depends on the later of two equal
    // names being the one that counts.
    const auto report = [](std::string_view key, RequestPairs pairs) {
        const RequestPairs sound{
            {"ids", R"(["halfdozen:normal"])"}, {"score", 5}, {"userId", "me"}, {"metadata", ""}, {"override", true}};
        pairs.insert(pairs.begin(), sound.begin(), sound.end());
        return RestAPI::POST(API::GetRequestUrl("reports-v3"), WebRequestBuilder::BuilFormWithEncryptByKey(key, pairs));
    };
    const auto read = [](const std::string& query) {
        return RestAPI::GET(API::GetRequestUrl("scores?" + query + "&"));
    };

    // Each request has a single thing wrong with it. The score 18446744073709551616 is one above
    // the largest that fits, the list of ids mixes a valid board with a number, the rename of p1
    // is sent without encryption, and 4 is one past the last time span.
    for (const Task<std::string>& request : {
             report("another key", {}),
             report(key, {{"score", -1}}),
             report(key, {{"score", "18446744073709551616"}}),
             report(key, {{"userId", ""}}),
             report(key, {{"override", "maybe"}}),
             report(key, {{"ids", R"(["halfdozen:normal", 7])"}}),
             RestAPI::POST(API::GetRequestUrl("update-name"),
                           {{"id", "halfdozen:normal"}, {"userId", "p1"}, {"userName", "Plain"}}),
             read("id=a&timeSpan=4&fromRow=0&maxRow=5"),
             read("id=a&timeSpan=3&fromRow=-1&maxRow=5"),
             read("id=a&timeSpan=3&fromRow=0&maxRow=5x"),
             read("timeSpan=3&fromRow=0&maxRow=5"),
         }) {
        EXPECT_THAT([&] { Await(request); },
                    testing::Throws<ServiceError>(testing::Property(&ServiceError::Code, 400)));
    }
    // Nothing may be half done: the valid board listed beside the number gained no row, and p1
    // still has no name.
    EXPECT_EQ(Board(kBoard), "1:p1:9990||");

    // The same form with nothing altered is accepted, which shows that the refusals above came
    // from the altered part.
    Await(report(key, {}));
    EXPECT_EQ(Board(kBoard), "1:p1:9990|| 2:me:5||");
}

TEST_F(LeaderboardServiceTest, KeepsTheBestScoreBreaksTiesByArrivalAndRollsPeriodsOver) {
    // Bo reaches 50 first, so he stays ahead of Ann on equal points. Sending 50 again must not
    // renew his arrival, and 20 must not replace his best.
    for (const auto& [player, score] : {std::pair{"bo", 50}, {"ann", 50}, {"bo", 50}, {"bo", 20}}) {
        Await(API::ReportScoreAsync(player, "a", score, {}, false));
    }
    EXPECT_EQ(Board("a"), "1:bo:50|| 2:ann:50||");
    // With override set, the lower score does replace the 50, and Ann moves up.
    Await(API::ReportScoreAsync("bo", "a", 20, {}, true));
    const std::string firstWeek = "1:ann:50|| 2:bo:20||";

    // From Tuesday to Sunday, and then to Monday.
    Calendar::Ins().Skip(TimeSpan::FromDays(5));
    EXPECT_EQ(Board("a", Weekly), firstWeek);
    Calendar::Ins().Skip(TimeSpan::FromDays(1));
    // The weekly change has to hold for boards read back after a restart too.
    Restart();
    // Ann's 7 starts the new week's board, but it is below her 50, so the monthly and all-time
    // boards do not move.
    Await(API::ReportScoreAsync("ann", "a", 7, {}, false));
    EXPECT_EQ(Board("a", Weekly), "1:ann:7||");
    EXPECT_EQ(Board("a", Weekly, Last), firstWeek);
    EXPECT_EQ(Board("a", Monthly), firstWeek);

    // Another 16 days lead into the next month: the current monthly board is empty, the former one
    // is found under Last, and the all-time board is untouched.
    Calendar::Ins().Skip(TimeSpan::FromDays(16));
    EXPECT_EQ(Board("a", Monthly), "");
    EXPECT_EQ(Board("a", Monthly, Last), firstWeek);
    EXPECT_EQ(Board("a"), firstWeek);
}

TEST_F(LeaderboardServiceTest, KeepsTheWindowAroundAPlayerInsideTheList) {
    Seed(9);
    // A window of five has the player in the middle where it can. At either end it slides instead
    // of shrinking, so p1 gets 1-5 and p9 gets 5-9. A player without a row gets no rows.
    for (const auto& [player, ranks] : {std::pair{"p1", "1-5"}, {"p5", "3-7"}, {"p9", "5-9"}, {"nobody", "none"}}) {
        EXPECT_EQ(Ranks(Await(API::LoadCenterScores(player, kBoard, AllTime, Current, 5)).scores), ranks);
    }
    // A window wider than the board gives the whole board.
    EXPECT_EQ(Ranks(Await(API::LoadCenterScores("p9", kBoard, AllTime, Current, 21)).scores), "1-9");

    // With equal scores only the order of arrival separates the rows. C came third, so a window of
    // three must hold ranks 2 to 4; one placed by score alone could not tell the five apart.
    for (const char* player : {"a", "b", "c", "d", "e"}) Await(API::ReportScoreAsync(player, "tied", 1, {}, false));
    const ScoreRows tied = Await(API::LoadCenterScores("c", "tied", AllTime, Current, 3)).scores;
    EXPECT_EQ(tied.at(0)->ToString() + " " + tied.at(2)->ToString(), "2:b:1 4:d:1");
}

TEST_F(LeaderboardServiceTest, WritesCompleteWhateverHappensAndOnlySomeLog) {
    // Set before the first call, so that none of the three requests gets through. The report and
    // the update still have to complete without throwing, while the registration gives an empty
    // result.
    Faults::Ins().Fail("http.send");
    Await(API::ReportScoreAsync("me", "a", 1, {}, false));
    Await(API::UpdateMetadataAsync("me", "a", "m"));
    EXPECT_FALSE(Await(API::RegisterGameID("pies", "app")));
    EXPECT_TRUE(Logged("/leaderboard/report-v3"));
    EXPECT_FALSE(Logged("/leaderboard/update-meta"));
}

}  // namespace
}  // namespace pelora

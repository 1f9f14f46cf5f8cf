/*
 * Tests the leaderboard client against a seeded service: which requests it sends, which rows it
 * keeps and when it drops them. Top lists and score ranges load in pages of 25 and grow in the
 * cache, so a second load returns what has been gathered so far. A submission by the player makes
 * cached results stale, and several tests hold replies back with a stall to let a submission
 * overtake them. Rows are compared by their ranks, written as a span such as 26-50.
 */
#include <set>

#include "engine/data/calendar.h"
#include "engine/data/random.h"
#include "social/leaderboards/fake_name.h"
#include "support/leaderboard_test.h"

namespace pelora {
namespace {

using namespace Leaderboard;

struct Hat {
    std::string color;

    void Fields(FieldList& f) { f("color", color); }
};

TEST_F(LeaderboardTest, SharesOneRequestAndPagesATopListToItsEnd) {
    Seed(59);
    // 59 others and the player make 60 rows. Rank 30 lies outside the first page, so the list
    // knows no player score until the second page brings it, at index 29.
    PlaceMe(30);
    const auto first = GetLeaderboardAsync(kBoard, AllTime);
    const auto second = GetLeaderboardAsync(kBoard, AllTime);
    const LeaderboardData::Ptr list = Await(first);
    EXPECT_EQ(Await(second), list);
    EXPECT_FALSE(list->PlayerScore());

    EXPECT_EQ(Ranks(Await(LoadMoreScores(kBoard, AllTime))), "26-50");
    EXPECT_EQ(list->PlayerScore(), list->Scores()[29]);
    EXPECT_FALSE(HasAllScores(kBoard, AllTime, Current));
    EXPECT_EQ(Ranks(Await(LoadMoreScores(kBoard, AllTime))), "51-60");
    // The page before held 10 rows instead of 25, which marks the end. This call is answered
    // without a request, so the count of "more" stays at 2.
    EXPECT_EQ(Ranks(Await(LoadMoreScores(kBoard, AllTime))), "none");
    EXPECT_EQ(Ranks(Await(LoadTopScores(kBoard, AllTime))), "1-60");
    EXPECT_EQ(Requests("top"), 1);
    EXPECT_EQ(Requests("more"), 2);
}

TEST_F(LeaderboardTest, AsksAgainAfterAFailedLoadButNotAfterAFailedPage) {
    Seed(60);
    Faults::Ins().Fail(Call("top"), 1);
    Faults::Ins().Fail(Call("more"), 1);
    EXPECT_EQ(Ranks(Await(LoadTopScores(kBoard, Weekly))), "none");
    EXPECT_EQ(Ranks(Await(LoadTopScores(kBoard, Weekly))), "1-25");
    // A failed page is taken as the end of the list, unlike a failed first load, which the next
    // call tries again.
    EXPECT_EQ(Ranks(Await(LoadMoreScores(kBoard, Weekly))), "none");
    EXPECT_TRUE(HasAllScores(kBoard, Weekly, Current));
}

TEST_F(LeaderboardTest, PagesARangeUntilAPageComesShort) {
    Seed(70);
    // Higher scores have lower ranks, so the minimum comes from rank 60 and the maximum from rank
    // 11. These 50 rows fill two pages exactly, and only a third, empty page shows that the range
    // is finished.
    const std::uint64_t min = ScoreAtRank(60), max = ScoreAtRank(11);
    EXPECT_EQ(Ranks(Await(LoadScoresByRange(kBoard, min, max))), "11-35");
    EXPECT_EQ(Ranks(Await(LoadMoreScoresByRange(kBoard, min, max))), "36-60");
    EXPECT_FALSE(HasAllScoresByRange(kBoard, min, max));
    EXPECT_EQ(Ranks(Await(LoadMoreScoresByRange(kBoard, min, max))), "none");
    EXPECT_TRUE(HasAllScoresByRange(kBoard, min, max));

    // Cached ranges are dropped whichever board is named here.
    RemoveAllCached("another board");
    EXPECT_FALSE(HasAllScoresByRange(kBoard, min, max));
}

TEST_F(LeaderboardTest, RemembersTheRankFromBeforeASubmission) {
    Seed(40);
    PlaceMe(30);
    EXPECT_EQ(GetLastRank(kBoard, Weekly), -1);
    EXPECT_EQ(Await(LoadMyScore(kBoard, Weekly))->Rank(), 30);
    EXPECT_TRUE(HaveMyScore(kBoard, Weekly));

    // The submission drops the cached score but keeps its rank, 30, as the last one. This works
    // only because the score was loaded before.
    PlaceMe(15);
    EXPECT_FALSE(HaveMyScore(kBoard, Weekly));
    EXPECT_EQ(GetLastRank(kBoard, Weekly), 30);
    // Asking for 30 rows gives 21, ten on each side of rank 15. A request for 21 is therefore
    // already answered and done at once.
    EXPECT_EQ(Ranks(Await(LoadCenterScores(kBoard, Weekly, 30))), "5-25");
    EXPECT_TRUE(LoadCenterScores(kBoard, Weekly, 21).Done());

    Calendar::Ins().Skip(TimeSpan::FromDays(7));
    EXPECT_FALSE(Await(LoadMyScore(kBoard, Weekly)));
    EXPECT_EQ(Await(LoadMyLastScore(kBoard, Weekly))->Rank(), 15);
    EXPECT_TRUE(HaveMyLastScore(kBoard, Weekly));
    EXPECT_EQ(Ranks(Await(LoadLastTopScores(kBoard, Weekly))), "1-25");
    EXPECT_EQ(Ranks(Await(LoadMoreLastScores(kBoard, Weekly))), "26-41");
}

TEST_F(LeaderboardTest, DiscardsPagesOfAListThatWasDroppedMeanwhile) {
    Seed(60);
    Await(LoadTopScores(kBoard, AllTime));
    Await(LoadScoresByRange(kBoard, 1, 10'000));
    Faults::Ins().Stall(Call("more"));
    const auto topPage = LoadMoreScores(kBoard, AllTime);
    const auto rangePage = LoadMoreScoresByRange(kBoard, 1, 10'000);
    // Drops both lists while their second pages are still held back. When those pages arrive they
    // must not be added to the newly loaded list, which would then show 1-50.
    PlaceMe(1);
    Await(LoadTopScores(kBoard, AllTime));
    Faults::Ins().Clear();

    EXPECT_EQ(Ranks(Await(topPage)), "none");
    EXPECT_EQ(Ranks(Await(rangePage)), "none");
    EXPECT_EQ(Ranks(Await(LoadTopScores(kBoard, AllTime))), "1-25");
}

TEST_F(LeaderboardTest, YieldsButDoesNotKeepALoadThatASubmissionOvertook) {
    Seed(3);
    const std::function<Task<ScoreRows>()> loads[] = {[] { return LoadCenterScores(kBoard, AllTime, 5); },
                                                      [] { return LoadTopScores(kBoard, AllTime); },
                                                      [] { return LoadScoresByRange(kBoard, 1, 10'000); }};
    for (const auto& load : loads) {
        PlaceMe(4);
        // Both calls start before the player moves to the top, so they share the old rows, with p1
        // first. The load started afterwards must not join them, and its rows are the ones that
        // stay cached.
        const auto before = load(), joined = load();
        PlaceMe(1);
        const auto after = load();
        EXPECT_EQ(Await(before).at(0)->UserId(), "p1");
        EXPECT_EQ(Await(joined), Await(before));
        EXPECT_EQ(Await(after).at(0)->UserId(), "me");
        EXPECT_EQ(Await(load()), Await(after));
    }
}

TEST_F(LeaderboardTest, ChangesThePlayersCachedRowAtOnceAndTellsTheService) {
    Await(SubmitScoreAsync(std::vector<std::string>{kBoard, "other"}, 5, R"({"color":"red"})", false));
    const ScoreRow row = Await(LoadCenterScores("other", AllTime, 5)).at(0);
    EXPECT_EQ(row->GetMetaObject<Hat>()->color, "red");

    const Hat hat{"blue"};
    UserData::SetUserName("Ann");
    // Only kBoard is named, yet the row held from "other" changes too, and it is the same object
    // that was loaded earlier, so no reload is needed to see it.
    UpdateName(kBoard);
    UpdateMetaData(kBoard, &hat);
    EXPECT_EQ(row->UserName(), "Ann");
    EXPECT_EQ(row->GetMetaObject<Hat>()->color, "blue");
    const ScoreRow stored = Await(LoadScores(kBoard, AllTime, 0, 1)).at(0);
    EXPECT_EQ(stored->UserName() + stored->Metadata(), R"(Ann{"color":"blue"})");

    UserData::SetUserName("Bo");
    Await(UpdateUserData(kBoard, ""));
    EXPECT_EQ(row->UserName(), "Ann");
    // The name is sent along with the metadata. Text that cannot be read as a Hat gives null and
    // does not throw.
    Await(UpdateUserData(kBoard, "no record"));
    EXPECT_EQ(row->UserName(), "Bo");
    EXPECT_FALSE(row->GetMetaObject<Hat>());
    EXPECT_THROW(UpdateMetaData<Hat>(kBoard, nullptr), std::invalid_argument);
}

TEST_F(LeaderboardTest, MakesNothingOfAMalformedReply) {
    for (const std::string& body : std::vector<std::string>{
             "", "null", "<html>", "[1]", "{}", R"({"scores": 5})", R"({"scores": [null], "playerScore": {}})",
             R"({"scores": [{"value": -1}]})", R"({"scores": [{"rank": 1e99}]})", R"({"code": 7, "scores": [{}]})",
             std::string(100'000, '[')}) {
        SCOPED_TRACE(body.substr(0, 50));
        AnswerReadsWith(body);
        // Without this, what was kept from the previous body could answer in place of the new one.
        RemoveAllCached(kBoard);
        EXPECT_TRUE(Await(LoadTopScores(kBoard, AllTime)).empty());
        EXPECT_TRUE(Await(LoadMoreScores(kBoard, AllTime)).empty());
        EXPECT_TRUE(Await(LoadScoresByRange(kBoard, 1, 2)).empty());
        EXPECT_TRUE(Await(LoadScores(kBoard, AllTime, 0, 5)).empty());
        EXPECT_FALSE(Await(LoadMyScore(kBoard, AllTime)));
    }
}

TEST_F(LeaderboardTest, MadeUpNamesAreDistinctAndFitARow) {
    const std::vector<std::string>& names = FakeName::nameList();
    EXPECT_EQ(names.size(), 1138u);
    // One entry repeats another, so 1138 entries make 1137 different names. The scripted 0.5 picks
    // index 569, half of 1138.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 1137u);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Za-z0-9 _]{1,18}")));
    Random::Ins().Script({0.5});
    EXPECT_EQ(FakeName::RandomName(), names[569]);
}

}  // namespace
}  // namespace pelora

/*
 * Tests invite rewards from both ends: a player who opens the game through an inviter's link
 * leaves a record in the document store, and the inviter's check turns such records into a friend
 * count and a tier that can be claimed. Most tests play the friends by adding records straight to
 * the inviter's list before running the check. The check reads the store only once the inviter has
 * a link, so tests that count friends create one first. The last test plays both players through
 * the running game on one shared backend.
 */
#include "app/launch_options.h"
#include "cloud/firebase_manager.h"
#include "platform/cloud/document_store.h"
#include "social/invites/game_social.h"
#include "social/invites/user_social_data.h"
#include "support/game_test.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using testing::StartsWith;

class InvitesTest : public PlayerTest {
protected:
    InvitesTest() : PlayerTest(kConnected) {}

    void EditDefinitions() override {
        RewardAsset::Ins().inviteRewards = {{.require = 1}, {.require = 3}, {.require = 5}};
    }

    // Adds one record per id, so a repeated id gives two records and it is left to the check to
    // count that friend once. The ids are Json so that a test can also store one of the wrong
    // type.
    void Join(std::initializer_list<Json> friends) {
        for (const Json& id : friends) {
            Await(Service<DocumentStore>().Add({"Invite-Rewards", UserData::UserId(), "List"},
                                               Json::Object({{"InvitedId", id}})));
        }
    }

    /// Runs the inviter's check, and gives what the tier on offer requires, or 0.
    int Check() {
        Await(GameSocial::CheckRewardByInviteLink());
        return GameSocial::InviteReward() ? GameSocial::InviteReward()->require : 0;
    }

    std::size_t Records() { return Await(GameSocial::GetRemoteInviteRewards()).size(); }

    /// How many records the game writes when it is opened through the link.
    int WritesFor(const std::string& link) {
        // A test may call this several times, so only the difference is returned. An attempt that
        // is made to fail still counts.
        const int before = Faults::Ins().Count("cloud.documents.add");
        FirebaseManager::Init();
        Service<CloudLinks>().linkReceived({link});
        Await(GameSocial::CheckInvitedByInviteLink());
        return Faults::Ins().Count("cloud.documents.add") - before;
    }
};

TEST_F(InvitesTest, TheLinkIsMadeOnceAndOnlyItsOwnerLooksForFriends) {
    Faults::Ins().Fail("cloud.links", 1);
    EXPECT_THROW(Await(GameSocial::GetOrCreateInviteLink()), ServiceError);
    // No link could be made, so nobody can have been invited through it, and the check must not
    // spend a read on the store.
    Check();
    EXPECT_EQ(Faults::Ins().Count("cloud.documents.getAll"), 0);

    const std::string link = Await(GameSocial::GetOrCreateInviteLink());
    EXPECT_THAT(link, StartsWith("https://link.halfdozen.example/"));
    Restart();
    EXPECT_EQ(Await(GameSocial::GetOrCreateInviteLink()), link);
    EXPECT_EQ(Faults::Ins().Count("cloud.links"), 0);

    EXPECT_FALSE(GameSocial::HasMessenger());
    Faults::Ins().Fail("share");
    Await(GameSocial::ShareViaMessenger("Hello", link));
    EXPECT_TRUE(Logged("OnShareCallback NotShared"));
}

TEST_F(InvitesTest, OnlyALinkWithAnotherPlayersIdIsRecorded) {
    const std::string own = "?inviteby=" + UserData::UserId();
    // None of these may write a record. An id with slashes would change the path it becomes a part
    // of, a parameter after the # belongs to the fragment and not to the query, and players cannot
    // invite themselves.
    for (const std::string query : {"", "?a=b", "?inviteby=", "?inviteby=ann/List/x", "#?inviteby=ann", own.c_str()}) {
        EXPECT_EQ(WritesFor("https://halfdozen.example/" + query), 0) << query;
    }
    Faults::Ins().Fail("cloud.documents");
    EXPECT_EQ(WritesFor("https://halfdozen.example/?a=b&inviteby=ann"), 1);

    RewardAsset::Ins().inviteRewards.clear();
    EXPECT_EQ(WritesFor("https://halfdozen.example/?inviteby=ann"), 0);
    EXPECT_TRUE(Logged("========> No Invite Rewards"));
}

TEST_F(InvitesTest, DistinctFriendsCountOnceTheyExceedATier) {
    Await(GameSocial::GetOrCreateInviteLink());
    // Bob twice and an id that is not a string make one distinct friend. A tier opens when the
    // count exceeds what it requires, and 1 does not exceed 1, so nothing is counted yet and all
    // three records stay for a later check.
    Join({"bob", "bob", 7});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(GameSocial::InviteCount(), 0);
    EXPECT_EQ(Records(), 3);
    EXPECT_FALSE(GameSocial::ClaimInviteReward());

    // Cat makes 2, which exceeds 1. Three more make 5, which exceeds 3 but only equals 5, so the
    // tier for 3 is on offer. Records are deleted once counted.
    Join({"cat"});
    EXPECT_EQ(Check(), 1);
    Join({"dan", "eve", "fay"});
    EXPECT_EQ(Check(), 3);
    EXPECT_EQ(GameSocial::InviteCount(), 5);
    EXPECT_EQ(Records(), 0);
}

TEST_F(InvitesTest, ARewardWaitsThroughCrashesUntilItIsClaimedOnce) {
    Await(GameSocial::GetOrCreateInviteLink());
    Join({"bob", "cat"});
    // The check itself must save the count, because the records behind it are deleted and cannot
    // be read again after the crash.
    Check();
    CrashAndRestart();
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(GameSocial::ClaimInviteReward());
    EXPECT_FALSE(GameSocial::ClaimInviteReward());
    CrashAndRestart();
    EXPECT_EQ(Check(), 0);
}

TEST_F(InvitesTest, AKillKeepsATierAndItsRewardTogetherOrNeither) {
    Await(GameSocial::GetOrCreateInviteLink());
    Join({"bob", "cat"});
    ExpectWholeOrNothing({"a tier",
                          [this] {
                              // The fixture's tiers carry no currencies. Without this one a claim
                              // would leave the coins as they were, and a half-finished claim
                              // could not be told from none.
                              RewardAsset::Ins().inviteRewards[0].rewardDetail.currencies.emplace_back().contentId =
                                  CurrencyDefinition::kCoin;
                              Check();
                          },
                          [] { GameSocial::ClaimInviteReward(); },
                          [] {
                              const bool open = UserSocialData::Ins().CanClaimInviteReward(1);
                              return std::vector<double>{showcase::Coins(), open ? 1.0 : 0.0};
                          }});
}

TEST_F(InvitesTest, ARewardRecordIsStoredUnderItsFieldNames) {
    // Comparing with literal text pins the names in the save. A round trip alone would still pass
    // after a field was renamed.
    const Json stored = ToJson(InviteRewardData{.rewardId = 3, .amount = 40}, JsonForm::Save);
    EXPECT_EQ(stored, Json::Parse(R"({"rewardId": 3, "amount": 40})"));
    EXPECT_EQ(FromJson<InviteRewardData>(stored, JsonForm::Save).amount, 40);
}

TEST_F(InvitesTest, NoFriendIsCountedTwiceOrLostAroundTheDelete) {
    Await(GameSocial::GetOrCreateInviteLink());
    Join({"bob", "cat"});
    // After a failed delete the records are still there, so counting them now would count them
    // again at the next check.
    Faults::Ins().Fail("cloud.documents.delete", 1);
    Check();
    EXPECT_EQ(GameSocial::InviteCount(), 0);

    // Holds the check at its delete while dan's record arrives. It may count only the two records
    // it has read, and must leave dan's in the store for the next check, which makes 3.
    Faults::Ins().Stall("cloud.documents.delete");
    const Task<> check = GameSocial::CheckRewardByInviteLink();
    Join({"dan"});
    Faults::Ins().Clear();
    Await(check);
    EXPECT_EQ(GameSocial::InviteCount(), 2);
    Check();
    EXPECT_EQ(GameSocial::InviteCount(), 3);
}

class MirroredInvitesTest : public InvitesTest {
protected:
    void CreateUpdaters() override { UserSocialData::Ins().CreateRemoteUpdater(); }
};

TEST_F(MirroredInvitesTest, WithAnUpdaterTheRecordFollowsThePlayerToAnotherDevice) {
    UserSocialData& social = UserSocialData::Ins();
    UserSocialData::SetInviteLink("https://link");
    UserSocialData::SetInviteCount(4);
    social.AddClaimedInviteRewards(3);
    social.AddClaimedInviteRewards(3);
    social.Save();
    // Setting the value that is already held must not mark the data as changed.
    UserSocialData::SetInviteCount(4);
    EXPECT_FALSE(social.dirty);
    Flush();
    EXPECT_EQ(CloudDocument().At("InviteRewardIds").Dump(), "[3]");

    SwitchDevice("tablet");
    EXPECT_EQ(UserSocialData::InviteLink(), "https://link");
    EXPECT_EQ(UserSocialData::InviteCount(), 4);
}

using InviteJourneyTest = GameTest;

// The friend's device shares the inviter's backend, as two phones share the real one.
TEST_F(InviteJourneyTest, AFriendJoinsThroughTheSharedLinkAndTheInviterIsPaidOnce) {
    const auto tapInAccount = [&](std::string_view button) {
        Drive("open AccountSample");
        Drive("settle");
        const bool tapped = driver->Execute(fmt::format("tap {}", button)).At("ok").AsBool();
        Drive("settle");
        return tapped;
    };
    options.launch.profile = "connected";
    Boot();
    ASSERT_TRUE(tapInAccount("inviteBtn"));
    const std::string shared = Service<SystemClipboard>().Text();

    const LaunchOptions inviter = options.launch;
    LaunchOptions friendly = inviter;
    friendly.dataFolder /= "friend";
    // The friend starts the game as the invite tells them to, and does so again at every launch.
    friendly.link = ParseCommandLine("halfdozen", "", {"--link", shared.substr(shared.find("https://"))}).value().link;

    int coins = 0;
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        // A quit folds the backend's log into its file, which can then be given a second name.
        Restart([&] {
            // create_directory gives true only when it makes the folder, so the hard link is made
            // once, before the friend's first launch. Making it again would throw, as the name
            // would be taken.
            if (std::filesystem::create_directory(friendly.dataFolder)) {
                std::filesystem::create_hard_link(inviter.dataFolder / "backend.db",
                                                  friendly.dataFolder / "backend.db");
            }
            options.launch = friendly;
        });
        Restart([&] { options.launch = inviter; });
        EXPECT_EQ(GameSocial::InviteCount(), 1);
        // The sum before the claim is read in the first round only. Later rounds must end at the
        // same 100 more, so a friend who launches again earns the inviter nothing.
        if (launch == 1) coins = State().At("coins").AsInt();
        tapInAccount("claimBtn");
        EXPECT_EQ(State().At("coins").AsInt(), coins + 100);
    }
    Restart();
    EXPECT_FALSE(tapInAccount("claimBtn"));
    EXPECT_EQ(State().At("coins").AsInt(), coins + 100);
}

}  // namespace
}  // namespace pelora

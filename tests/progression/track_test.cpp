/*
 * Tests the reward tracks in UserProgress: steps are unlocked, listed as claimable on the free or
 * the premium side, and claimed once. The boolean passed to UnlockProgresses and ClaimReward picks
 * the side, true for premium. Restarts, crashes and a change of device show that lists and
 * payments survive together. The cloud tests call Connect, which starts again with the connected
 * profile and flushes, before they switch devices.
 */
#include "progression/tracks/user_progress.h"
#include "support/player_test.h"
#include "support/showcase.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::ElementsAre;
using testing::IsEmpty;

UserProgress& Store() {
    return UserProgress::Ins();
}

const StatProgressGroup& Fame() {
    return *Store().FindGroup(kFame);
}

// Looks in the Fame track whatever track the caller goes on to name, and gives null for an unknown
// step; the track itself must exist.
ProgressDetail* Step(int id) {
    return FindById(FindById(StatProgressAsset::Ins().groups, kFame)->progresses, id);
}

class TrackTest : public PlayerTest {
protected:
    void PrepareWorld() override { Content::Ins().AddPack(Folder()); }
    // With kNoId in gone every track stays.
    void EditDefinitions() override {
        StatProgressAsset::Ins().groups.remove_if([&](auto& t) { return t.id == gone; });
    }
    void CreateUpdaters() override { Store().CreateRemoteUpdater(); }

    void Connect() {
        profile = kConnected;
        Restart();
        Flush();
    }

    /// A track that the next start does not have.
    int gone = kNoId;
};

TEST_F(TrackTest, ListsAStepOnceOnEachSideThatThePlayerHasAndThatHasAReward) {
    int notified = 0;
    Store().Subscribe("6200", {*this, [&](BaseUserData&) { ++notified; }}, false);
    Step(6202)->reward = {};

    // Of these seven calls the first alone lists a step. The rest repeat it, lack a reward, name a
    // step of another track, no step or an unknown track, or ask for the premium side before it is
    // paid.
    Store().UnlockProgress(kFame, Step(6201));
    Store().UnlockProgress(kFame, Step(6201));
    Store().UnlockProgress(kFame, Step(6202));
    Store().UnlockProgress(kRank, Step(6203));
    Store().UnlockProgress(kFame, nullptr);
    Store().UnlockProgress(404, Step(6203));
    Store().UnlockProgresses(kFame, {Step(6201)}, true);
    EXPECT_EQ(notified, 1);
    EXPECT_THAT(Store().FindGroup(kRank)->CanClaims(), IsEmpty());

    EXPECT_TRUE(Store().UnlockPremium(kFame));
    EXPECT_FALSE(Store().UnlockPremium(kFame));
    // Step 6202 has lost its free reward, so it is listed on the premium side alone.
    Store().UnlockProgress(kFame, Step(6202));
    Store().UnlockProgresses(kFame, {Step(6201), Step(6202), Step(6203)}, true);
    // Buying premium, step 6202 and the batch count one each, 1 + 3 = 4. Buying premium had not
    // listed 6201 there by itself, so 6201 follows 6202.
    EXPECT_EQ(notified, 4);
    EXPECT_THAT(Fame().CanClaims(), ElementsAre(6201));
    EXPECT_THAT(Fame().PremiumCanClaims(), ElementsAre(6202, 6201, 6203));
}

TEST_F(TrackTest, PaysAStepOnceEvenAcrossACrashUntilTheTrackIsReset) {
    const double coins = Coins();
    const auto reachAndClaim = [] {
        Store().UnlockProgress(kFame, Step(6201));
        Store().ClaimReward(kFame, Step(6201), false);
    };
    // Claiming a step that was never reached pays nothing, so the total below holds just one
    // payment of 25.
    Store().ClaimReward(kFame, Step(6203), false);
    reachAndClaim();
    CrashAndRestart();
    reachAndClaim();
    EXPECT_EQ(Coins(), coins + 25);

    Store().ResetGroup(kFame);
    reachAndClaim();
    EXPECT_EQ(Coins(), coins + 50);
}

// A claim takes one step off the claimable list and adds 25 coins; a kill must leave both changes
// or neither.
TEST_F(TrackTest, AKillKeepsAClaimAndItsRewardTogetherOrNeither) {
    ExpectWholeOrNothing({"a step", [] { Store().UnlockProgress(kFame, Step(6201)); },
                          [] { Store().ClaimReward(kFame, Step(6201), false); },
                          [] { return std::vector<double>{Coins(), static_cast<double>(Fame().CanClaims().size())}; }});
}

TEST_F(TrackTest, WhatWasClaimedOfflineAndOnlineReachesAnotherDevice) {
    Store().UnlockProgresses(kFame, {Step(6201), Step(6202), Step(6203)}, false);
    Store().ClaimReward(kFame, Step(6203), false);
    Connect();
    SwitchDevice("tablet");
    EXPECT_THAT(Fame().Claimeds(), ElementsAre(6203));

    Store().ClaimReward(kFame, Step(6201), false);
    Store().UnlockPremium(kFame);
    // Once premium is bought, UnlockProgress lists a step on both sides, so claiming 6205 as
    // premium leaves its free reward claimable. The steps reached earlier gain no premium entry.
    Store().UnlockProgress(kFame, Step(6204));
    Store().UnlockProgress(kFame, Step(6205));
    Store().ClaimReward(kFame, Step(6205), true);
    Flush();
    SwitchDevice("phone");
    EXPECT_TRUE(Fame().PaidPremium());
    EXPECT_THAT(Fame().CanClaims(), ElementsAre(6202, 6204, 6205));
    EXPECT_THAT(Fame().Claimeds(), ElementsAre(6203, 6201));
    EXPECT_THAT(Fame().PremiumCanClaims(), ElementsAre(6204));
    EXPECT_THAT(Fame().PremiumClaimeds(), ElementsAre(6205));
}

// The first Connect stores the tracks in the document, and the second, without Fame, must take it
// out. Fame then returns with progress made offline, which the tablet can only know from the
// document.
TEST_F(TrackTest, TheDocumentLosesATrackThatHasGoneAndGainsANewOneWithItsState) {
    Connect();
    gone = kFame;
    Connect();
    EXPECT_EQ(Store().FindGroup(kFame), nullptr);
    EXPECT_EQ(CloudDocument().At("Progresses").Size(), 1u);

    gone = kNoId;
    profile = kOffline;
    Restart();
    Store().UnlockProgress(kFame, Step(6202));
    Connect();
    SwitchDevice("tablet");
    EXPECT_THAT(Fame().CanClaims(), ElementsAre(6202));
}

}  // namespace
}  // namespace pelora

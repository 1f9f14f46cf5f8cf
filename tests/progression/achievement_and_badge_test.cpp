/*
 * Plays through achievements and the notification badges on a showcase content pack. Stats are set
 * to earn something, it is claimed, and then the coins, the achievement list or the badge are
 * compared with what should have followed. Crashes and kills between the steps show whether a
 * claim and its reward are kept together. Badges are watched on real buttons, so the tests also
 * cover the way from a change of data to the node that shows it.
 */
#include "engine/graphics/canvas.h"
#include "progression/achievements/user_achievement.h"
#include "progression/achievements/views/achievements_layout.h"
#include "progression/achievements/views/ui_achievement.h"
#include "progression/arena/user_arena.h"
#include "progression/badges/badge_layout.h"
#include "progression/offers/iap_package_process.h"
#include "progression/offers/user_store.h"
#include "progression/quests/user_quest.h"
#include "progression/shops/user_shop.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;

void Claim(int achievementId) {
    UserAchievement::Ins().Claim(UserAchievement::Ins().Find(achievementId));
}

class AchievementTest : public PlayerTest {
protected:
    void PrepareWorld() override {
        // The ids and amounts used below come from this pack, so it has to be in place before the
        // player's data is made.
        Content::Ins().AddPack(Folder());
        RegisterAchievementTemplates();
    }
};

TEST_F(AchievementTest, IsPaidOnceWhetherItStaysListedOrNot) {
    UserData::SetStat(kLevelStat, 4);
    Claim(kJourneyman);
    EXPECT_EQ(Coins(), 1000);

    int removed = 0;
    // Adds up the ids, so the sum equals kApronOn only if that achievement was removed once and no
    // other was.
    UserAchievement::Ins().onAchievementRemoved = {*this, [&](Achievement& gone) { removed += gone.detailId; }};
    UserData::SetStat(kLevelStat, 5);
    // The second round claims both again after a crash and must be paid nothing: the coins stay at
    // 1000 + 350.
    for (int run = 0; run < 2; ++run) {
        Claim(kApronOn);
        Claim(kJourneyman);
        EXPECT_EQ(Coins(), 1350);
        CrashAndRestart();
    }
    EXPECT_EQ(removed, kApronOn);

    ShowAchievements(kTrophies);
    RunSeconds(0.5);
    const auto& cells = FindInScene<UIAchievementGroup>()->UIAchievements();
    ASSERT_EQ(cells.size(), 4);
    // A claimed achievement can keep its cell, with a text in place of an active button.
    EXPECT_EQ(cells[0]->claimedText->Text(), "Claimed");
    EXPECT_EQ(cells[1]->progress->progressText->Text(), "5 / 20");
    EXPECT_EQ(cells[1]->Achievement()->Progress(), 5);
    EXPECT_EQ(UserAchievement::Ins().FindGroup(kTrophies)->Detail()->name, "Trophies");
    // Neither can be pressed, the first because it is claimed, the second because it stands at 5
    // of 20.
    EXPECT_FALSE(cells[0]->claimButton->Interactable() || cells[1]->claimButton->Interactable());
}

TEST_F(AchievementTest, AKillKeepsAClaimAndItsRewardTogetherOrNeither) {
    UserData::SetStat(kLevelStat, 5);
    // Takes a name, a preparation, the act to be cut short and a reading of the state. Coins and
    // claim are read together, so a state with one but not the other matches neither before nor
    // after.
    ExpectWholeOrNothing(
        {"an achievement", [] {}, [] { Claim(kApronOn); },
         [] { return std::vector<double>{Coins(), UserAchievement::Ins().Find(kApronOn)->Claimed() ? 1.0 : 0.0}; }});
}

TEST_F(AchievementTest, SwitchingOneOffIsAnnouncedUnderItsId) {
    const AchievementPtr journeyman = UserAchievement::Ins().Find(kJourneyman);
    int heard = 0;
    // Changes are announced under the achievement's id written as text, and one switch must cause
    // one call.
    UserAchievement::Ins().Subscribe(std::to_string(kJourneyman), {*this, [&](BaseUserData&) { ++heard; }}, false);
    EXPECT_TRUE(journeyman->Active());
    journeyman->SetActive(false);
    EXPECT_FALSE(journeyman->Active());
    EXPECT_EQ(heard, 1);
}

class BadgeTest : public AchievementTest {
protected:
    // Builds a button with a badge and returns the badge, its first child, after two frames in
    // which it can settle. The reference holds as long as the button does.
    Node& Watch(NotifyType type, int id = kNoId) {
        Node& root = Instantiate({"Button", [=](Node& button) { theme::NotifyBadge(button, type, id); }});
        RunFrames(2);
        return root.Child(0);
    }
};

TEST_F(BadgeTest, ShowsWhileARewardWaitsAndHidesForWhatIsNotHeld) {
    // One kind of badge, with what makes a reward wait and what takes it away again.
    struct Case {
        NotifyType type;
        int id;
        std::function<void()> earn;
        std::function<void()> collect;
    };
    const auto claimLogin = [] { UserQuest::DoClaim(UserQuest::Ins().Find(kLoginQuest), 1); };
    const Case cases[] = {
        {NotifyType::Shop, kMarket, [] { UserShop::Ins().UpdateLogin(); },
         [] { UserShop::Ins().FindShopItems(kMarket).front()->AddQuantity(-1); }},
        {NotifyType::IAP, kWeeklyDeals, [] { UserStore::Ins().UpdateLogin(); },
         [] { IAPPackageProcess::Purchase(UserStore::Ins().Find(kGift)); }},
        {NotifyType::Quest, kLoginQuest, [] { UserQuest::Ins().UpdateLogin(); }, claimLogin},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        Node& badge = Watch(each.type, each.id);
        // Before the first login update nothing is held under this id, and the badge has to stay
        // hidden. No frame runs between the steps that follow, so it must react within the change
        // itself.
        EXPECT_FALSE(badge.ActiveSelf());
        each.earn();
        EXPECT_TRUE(badge.ActiveSelf());
        each.collect();
        EXPECT_FALSE(badge.ActiveSelf());
    }

    Node& milestone = Watch(NotifyType::QuestGroup, kWeeklyOrders);
    // Here a reward waits from the start, so the badge has to find it when it is built and not
    // just when something changes.
    EXPECT_TRUE(milestone.ActiveSelf());
    UserQuest::Ins().FindGroup(kWeeklyOrders)->DoClaim(10);
    EXPECT_FALSE(milestone.ActiveSelf());

    UserData::SetStat(kLevelStat, 1);
    Node& trophy = Watch(NotifyType::Achievement, kTrophies);
    // A second badge on the same group is made and destroyed at once. The first must go on
    // reacting, so leaving may take away only the listener of the one that left.
    Watch(NotifyType::Achievement, kTrophies).Parent()->DestroyNow();
    EXPECT_TRUE(trophy.ActiveSelf());
    Claim(kApronOn);
    EXPECT_FALSE(trophy.ActiveSelf());

    Node& pass = Watch(NotifyType::BattlePass);
    // No season has begun yet; the pass shows its badge once there is one and stars have completed
    // levels.
    EXPECT_FALSE(pass.ActiveSelf());
    UserArena::Ins().UpdateSeason();
    UserData::AddStat(kPassStars, 1000);
    EXPECT_TRUE(pass.ActiveSelf());
}

}  // namespace

}  // namespace pelora

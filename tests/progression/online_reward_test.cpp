/*
 * Climbs a ladder of rewards for time spent online, through UserOnlineReward and its button, and
 * checks what claims, restarts, new days, layers and a second device do to it. A login starts the
 * ladder or keeps the running one, and a claim pays the current rung and moves on to the next. The
 * tests move the calendar instead of waiting, so their minutes are exact up to a second or so.
 */
#include "definitions/layers/layer_asset.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/popups.h"
#include "progression/online_rewards/user_online_reward.h"
#include "progression/online_rewards/views/online_rewards_layout.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;

UserOnlineReward& Store() {
    return UserOnlineReward::Ins();
}

void SkipMinutes(double minutes) {
    Calendar::Ins().Skip(TimeSpan::FromMinutes(minutes));
}

std::string CurrentRung() {
    return FieldOf(Store().CurrentReward().get(), &OnlineReward::ToString);
}

/// The showcase's rungs wait 1, 3, 5, 10, 15 and 30 minutes, and the first gives 50 coins.
class OnlineRewardTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    void PrepareWorld() override {
        Content::Ins().AddPack(Folder());
        RegisterOnlineRewardTemplates();
    }
    void CreateUpdaters() override { Store().CreateRemoteUpdater(); }

    // The times are cached before the login, which needs them to tell whether a new ladder is due.
    // Both calls are awaited, so a test sees the finished ladder.
    void BeginDay() {
        Await(SynchronizableTime::CacheTimes(UserData::UserId()));
        Await(Store().UpdateNewDayLogin());
    }
};

TEST_F(OnlineRewardTest, EachRungWaitsItsOwnTimeWhileTheGameRuns) {
    BeginDay();
    SkipMinutes(0.9);
    Store().ClaimReward();
    EXPECT_EQ(Coins(), 1000);
    SkipMinutes(10);
    Store().ClaimReward();
    // The count restarts with each rung: of the 10.9 minutes gone by, nothing carries over to the
    // second rung, so this claim pays nothing.
    Store().ClaimReward();
    CrashAndRestart();
    EXPECT_EQ(Coins(), 1050);
    EXPECT_EQ(CurrentRung(), "3 Minutes");

    SkipMinutes(1);
    // Pausing between the two minutes must neither lose one nor count one twice: 3 - 1 - 1 leaves
    // 60 seconds.
    Store().OnPause();
    SkipMinutes(1);
    Restart();
    BeginDay();
    EXPECT_NEAR(Store().RemainingSeconds(), 60, 1) << "the ladder is not due, so its count stands";

    SkipMinutes(24 * 60);
    BeginDay();
    EXPECT_EQ(CurrentRung(), "1 Minutes");
    EXPECT_EQ(Store().OnlineDuration(), 0);
}

TEST_F(OnlineRewardTest, AKillKeepsAClaimAndItsRewardTogetherOrNeither) {
    BeginDay();
    // 1.1 minutes is just past the first rung's wait, so the claim has something to pay.
    ExpectWholeOrNothing({"a rung", [] { SkipMinutes(1.1); }, [] { Store().ClaimReward(); },
                          [] {
                              const double claimed = std::ranges::count_if(Store().Rewards(), &OnlineReward::claimed);
                              return std::vector<double>{Coins(), claimed};
                          }});
}

TEST_F(OnlineRewardTest, ALayerReplacesTheRungsThatItHasAndThoseGoWithIt) {
    OnlineRewardAsset& asset = OnlineRewardAsset::Ins();
    asset.layerEnabled = true;
    asset.layerGroupId = kLevelStat;
    LayerAsset::Ins().CreateGroup(UserPropertyAsset::Ins().FindStat(kLevelStat));
    LayerDetail layer(77, "Regulars");
    layer.groupId = kLevelStat;
    const int layersBundle = layer.onlineRewards.emplace_back(asset.onlineRewards[0]).rewards[0].id;
    LayerAsset::Ins().Add(layer);
    // The layer has to be active before the login below builds the ladder.
    LayerHelper::UpdateActiveLayer(kLevelStat, 1);

    BeginDay();
    // The layer's rung takes the place of the one it copies, so there are still six and not seven.
    EXPECT_EQ(Store().Rewards().size(), 6);
    EXPECT_EQ(Store().CurrentReward()->Reward->id, layersBundle);
    Restart();
    // The restart brings back definitions without the layer. Its rung has nothing to refer to and
    // is dropped, and the replaced one does not return.
    EXPECT_EQ(Store().Rewards().size(), 5);
}

TEST_F(OnlineRewardTest, TheButtonClaimsWhatIsDueAndReturnsWithTheNextLadder) {
    BeginDay();
    Node& hud = Instantiate({"Hud", [](Node& root) { theme::OnlineRewardButton(root.Add<Canvas>().GetNode()); }});
    UIOnlineRewardButton& view = *hud.FindInChildren<UIOnlineRewardButton>();
    EXPECT_EQ(view.MaxSeconds(), 60);

    for (int rung = 0; rung < 6; ++rung) {
        EXPECT_FALSE(view.highlightNode->ActiveSelf());
        // It comes due while the screen is away, with seconds still on the countdown.
        hud.SetActive(false);
        // Thirty minutes is the longest wait, so whichever rung is current comes due.
        SkipMinutes(30);
        hud.SetActive(true);
        EXPECT_TRUE(view.highlightNode->ActiveSelf());
        if (rung == 0) {
            view.button->Click();
            EXPECT_EQ(Coins(), 1000) << "the day's first click only introduces the ladder";
            EXPECT_EQ(Popups::Ins().QueueLength(), 1);
        }
        // Claims the rung. In the first round this is the second click, as the one above only
        // opened the popup.
        view.button->Click();
    }
    // With six rungs claimed nothing is left to count down, so the button hides until a login
    // brings a new ladder.
    EXPECT_FALSE(view.GetNode().ActiveSelf());

    SkipMinutes(24 * 60);
    BeginDay();
    EXPECT_TRUE(view.GetNode().ActiveSelf());
    EXPECT_NEAR(view.countDownTime->Seconds(), 60, 1);
}

class ConnectedOnlineRewardTest : public OnlineRewardTest {
protected:
    ConnectedOnlineRewardTest() : OnlineRewardTest(kConnected) {}
};

TEST_F(ConnectedOnlineRewardTest, AnotherDeviceCarriesOnWithTheSameLadder) {
    BeginDay();
    SkipMinutes(1);
    Store().ClaimReward();
    // Noted by id, because the tablet builds its own reward objects.
    const int nextBundle = Store().CurrentReward()->rewardId;
    SkipMinutes(2);

    SwitchDevice("tablet");
    // It is still the same day, so the login must carry on with the ladder instead of starting
    // another.
    BeginDay();
    EXPECT_EQ(Coins(), 1050);
    EXPECT_EQ(Store().CurrentReward()->Reward->id, nextBundle);
    // Two of the second rung's three minutes passed on the first device and count here too.
    EXPECT_NEAR(Store().RemainingSeconds(), 60, 1.5);
}

}  // namespace

}  // namespace pelora

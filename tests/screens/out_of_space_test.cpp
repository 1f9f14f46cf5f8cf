/*
 * Checks what the popup for a full board charges, refuses and keeps when the player pays, watches
 * an ad, gives up or taps in haste. SetUp begins a run with two chosen boosters, and Open shows
 * the popup and waits until it is at rest. Tests that call Boot then read the state again, to see
 * what was stored before the restart.
 */
#include "board/boosters/booster_controller.h"
#include "board/game_manager.h"
#include "board/state/currencies.h"
#include "board/state/user_board_save_data.h"
#include "screens/run/out_of_space_popup.h"
#include "screens/screens_test.h"

namespace pelora {
namespace {

using namespace UserProperty;

class OutOfSpaceTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StartRun({"Brush", "Hammer"});
    }

    OutOfSpacePopup& Open() {
        OutOfSpacePopup& popup = OutOfSpacePopup::Show();
        Drive("settle");
        return popup;
    }
};

// With nothing on it, the board refuses what the player would pay for.
TEST_F(OutOfSpaceTest, ARefusedRescueKeepsThePopupAndCostsNothing) {
    OutOfSpacePopup& popup = Open();
    Tap("reviveBtn");
    Tap("useHammerBtn");
    Drive("settle");
    // Show hands back the popup that is already open, so the same address proves that the refusals
    // did not close it.
    EXPECT_EQ(&OutOfSpacePopup::Show(), &popup);
    EXPECT_EQ(Coin::Value(), 1000);
    EXPECT_EQ(BoosterHammer(), 3);

    // Without a score there is nothing to warn of.
    Tap("closeBtn");
    EXPECT_TRUE(IsOpen("GameOverPopup"));
    EXPECT_EQ(IsGameOver(), 1);
}

// The ad has been watched: its oven is the player's, and waits for a dish to act on, through a crash.
TEST_F(OutOfSpaceTest, AnAdsReviveThatTheBoardCannotTakeYetWaitsForIt) {
    OutOfSpacePopup::Show().OnAdsReviveBtnClick();
    Drive("settle");
    EXPECT_FALSE(IsOpen("OutOfSpacePopup"));
    EXPECT_EQ(IsGameOver(), 0);
    // The same entry is expected in the controller's queue and in the save, because the save is
    // what brings the oven back after Boot.
    const std::vector<BoosterUnderway> oven = {{.stat = kBoosterOven, .granted = true, .rescue = true}};
    EXPECT_EQ(GameManager::Ins().boosters->Waiting(), oven);
    EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway, oven);

    Boot();
    Tap("playBtn");
    // A dish with two slices gives the waiting oven something to act on, which arms it.
    Drive("set board 0,0=PP----");
    Drive("settle");
    EXPECT_TRUE(GameManager::Ins().boosters->IsArmed());
    EXPECT_TRUE(IsOpen("UseBoosterPopup"));
}

TEST_F(OutOfSpaceTest, OffersOnlyWhatThePlayerCanAffordOrHasLeft) {
    Drive("set board 0,0=PP----");
    SetBoosterBrush(0);
    // 749 coins do not pay for a revive: the tap leaves the popup open and starts no booster.
    Coin::SetValue(749);
    Open();
    EXPECT_FALSE(CanTap("useBrushBtn"));
    EXPECT_FALSE(CanTap("usePipingBagBtn"));

    Tap("reviveBtn");
    EXPECT_TRUE(IsOpen("OutOfSpacePopup"));
    EXPECT_FALSE(GameManager::Ins().IsBoosterInProgress());
}

TEST_F(OutOfSpaceTest, HastyTapsNeverShowBothWarningsAtOnce) {
    SetScore(10);
    OutOfSpacePopup& popup = Open();
    // Both taps come without a pause, so the second arrives while the first is still being
    // handled.
    Drive("tap closeBtn");
    Drive("tap closeBtn");
    RunSeconds(2);
    EXPECT_FALSE(popup.progressLoss->GetNode().ActiveSelf());
    EXPECT_TRUE(popup.giftProgress->ActiveSelf());

    const auto& covers = popup.giftProgress->Require<UIOutOfSpaceGiftGrayscale>().grayscaleObjects;
    // Each character is one cover in list order, '#' for shown and '-' for hidden. At level 5 only
    // the first gift is uncovered, from 6 to 10 only the third, and at 11 none is covered.
    for (const auto& [level, expected] : {std::pair(5, "-##"), {6, "##-"}, {10, "##-"}, {11, "---"}}) {
        SetLevel(level);
        std::string grey;
        for (const Handle<Node>& cover : covers) grey += cover->ActiveSelf() ? '#' : '-';
        EXPECT_EQ(grey, expected) << "level " << level;
    }
}

TEST_F(OutOfSpaceTest, GivingUpSurvivesACrash) {
    Open();
    Tap("closeBtn");
    Boot();
    EXPECT_EQ(IsGameOver(), 1);
}

}  // namespace
}  // namespace pelora

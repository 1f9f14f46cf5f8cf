/*
 * Plays a run and checks the view around the board: the level bar, the booster bag and its counts,
 * explanations, toasts, vibration and music. The fixture starts the run with three chosen boosters
 * and lays two unfinished dishes, on which many tests rely. Tests change the player's numbers or
 * tap as a player would, then let time pass, because much of the view follows the state only after
 * an animation.
 */
#include "screens/ingame/ingame_view.h"

#include "board/flow/level_progress.h"
#include "board/state/game_configs.h"
#include "board/state/user_collection_save_data.h"
#include "driver/board_play.h"
#include "engine/audio/audio.h"
#include "platform/local/local_device.h"
#include "platform/local/local_services.h"
#include "screens/ingame/booster_counts.h"
#include "screens/ingame/level_bar.h"
#include "screens/screens_test.h"

namespace pelora {
namespace {

using namespace UserProperty;

class IngameViewTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StartRun({"PipingBag", "Brush", "Hammer"});
        Drive("set board 0,0=PP---- 3,5=BB----");
    }

    static IngameView& Hud() { return *IngameView::Ins(); }
    // Climbs from the button to the widget that holds it, whose text is the count on screen. That
    // text can lag behind the saved count while a gift is on its way.
    static UICustomUserStat& Count(std::string_view booster) {
        return *Find(fmt::format("booster{}Btn", booster)).FindInParents<UICustomUserStat>();
    }
    // Counts plays since the history began, so a clip that has already ended still counts.
    static long Heard(std::string_view clip) { return std::ranges::count(Audio::Ins().History(), clip); }

    void UseFromBag(std::string_view booster) {
        Tap("boosterBagBtn");
        // Gives the bag time to open, since its buttons are tapped right after.
        RunSeconds(0.3);
        Tap(fmt::format("booster{}Btn", booster));
        Drive("settle");
    }
};

TEST_F(IngameViewTest, AScoreThatSpansTwoLevelsCompletesEachOnce) {
    // The first level takes 130 and the second 60, so 197 points complete both and leave 7 towards
    // the 80 of level 3.
    SetScore(130 + 60 + 7);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(MaxScore(), 80);
    EXPECT_EQ(Hud().levelUpText->Text(), "3");
    EXPECT_FALSE(GameManager::Ins().IsLevelUp);

    // The level is right at once, but the bar is read only after it has had a second to move to 7
    // / 80.
    RunSeconds(1);
    EXPECT_TRUE(Shows("7 / 80"));
    EXPECT_NEAR(Hud().levelProgressFillbar->mask->fillAmount, 7.0 / 80, 0.001);
}

TEST_F(IngameViewTest, ButtonsAndFinishedDonutsVibrateWhileThePlayerAllowsIt) {
    const auto felt = [](HapticType type) { return std::ranges::count(Local<LocalHaptics>().Played(), type); };
    // Off comes first, so the running total of Success is 0 after that pass and 1 after the next,
    // matching the flag. Selection is counted from the start of each pass, because earlier clicks
    // may have added to it.
    for (const bool on : {false, true}) {
        SetHapticOn(on);
        const long clicks = felt(HapticType::Selection);
        Drive("set board 0,0=PPP---");
        // Three slices beside three of the same colour make the six of a whole donut.
        Drive("set tray 0 single PPP---");
        Drive("drop 0 1 0");
        Drive("settle");
        Hud().boosterX2->Click();
        EXPECT_EQ(felt(HapticType::Success), on);
        EXPECT_EQ(felt(HapticType::Selection) - clicks, on);
    }
}

TEST_F(IngameViewTest, TargetsOfNothingCompleteNothingAndLeaveTheBarSound) {
    // A target of 0 is reached by any amount, yet it must complete nothing, and the bar must
    // survive a division by it.
    SetMaxScore(0);
    SetMaxPie(0);
    SetScore(50);
    SetPie(50);
    RunSeconds(1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Pie(), 50);

    // With real targets, 50 of 100 points fill half the bar, and 50 pies against 40 bring the pie
    // out.
    SetMaxScore(100);
    SetMaxPie(40);
    SetPie(50);
    RunSeconds(1);
    EXPECT_NEAR(Hud().levelProgressFillbar->mask->fillAmount, 0.5, 0.001);
    // The full bar keeps its pie until the tap.
    EXPECT_EQ(Pie(), 50);
    EXPECT_TRUE(GameManager::Ins().progress->PieOut());
    EXPECT_EQ(Heard("Sfx/StarAppearance"), 1);
}

TEST_F(IngameViewTest, TheBarMarksCheckpointsAndCentresItselfAfterTheLast) {
    const UICustomProgressFillbar& bar = *Hud().levelProgressFillbar;
    // At level 4 the flag is on the next level, the checkpoint after that is 9, and the bar is
    // shifted aside to make room for it. Level 14 has no later checkpoint, so the bar returns to
    // the centre.
    SetLevel(4);
    EXPECT_FALSE(bar.currentLevelCheckPointNode->imgFlag->GetNode().ActiveSelf());
    EXPECT_TRUE(bar.nextLevelNode->imgFlag->GetNode().ActiveSelf());
    EXPECT_EQ(bar.nextCheckPointNode->txtLevel->Text(), "9");
    EXPECT_LT(bar.fillbar->LocalPosition().x, 0);

    SetLevel(14);
    EXPECT_FALSE(bar.nextCheckPointNode->GetNode().ActiveSelf());
    EXPECT_EQ(bar.fillbar->LocalPosition().x, 0);
}

TEST_F(IngameViewTest, ButtonsRestWhileAPieceIsDragged) {
    driver->Player().PointerDown(BoardPlay::SlotPoint(0));
    // The pointer is never released, so the drag lasts through all the clicks below.
    driver->Player().PointerMove(BoardPlay::CellPoint({1, 2}));
    ASSERT_TRUE(GameManager::Ins().IsDraggingDish());
    for (const auto& button : {Hud().settingsBtn, Hud().boosterBagBtn, Hud().addCoinBtn, Hud().collectionBtn}) {
        button->Click();
    }
    EXPECT_EQ(Popups::Ins().VisibleCount(), 0);
    EXPECT_FALSE(Hud().IsBagOpen());
}

TEST_F(IngameViewTest, ATapBesideTheBagClosesItAndGivesTheBoardBack) {
    Tap("boosterBagBtn");
    RunSeconds(0.3);
    // While the bag is open its overlay lies over the cells, so a pick is refused. A tap at the
    // same point lands on the overlay and closes the bag.
    EXPECT_EQ(driver->Execute("pick 1 4").At("error").AsText(), "cell 1,4 is covered by OverlayNode");
    driver->Player().Tap(BoardPlay::CellPoint({1, 4}));
    EXPECT_FALSE(CanTap("boosterHammerBtn"));
    Drive("set tray 0 single GG----");
    Drive("drop 0 3 0");
    Drive("settle");
    EXPECT_TRUE(State().At("board").Find("3,0"));
}

TEST_F(IngameViewTest, ALossShowsAtOnceAndAGainOnlyWhenItsGiftHasArrived) {
    // Down from 3 to 1: the text follows at once and the bag stays shut.
    SetBoosterHammer(1);
    EXPECT_EQ(Count("Hammer").txtAmount->Text(), "1");
    EXPECT_FALSE(Hud().IsBagOpen());

    // The second gift overtakes the first.
    Count("Hammer").Reward();
    RunSeconds(0.5);
    Count("Brush").Reward();
    EXPECT_TRUE(Hud().IsBagOpen());
    EXPECT_FALSE(Hud().boosterHammerBtn->Interactable());
    // The gift is still on its way, so the text keeps the old 1 and the button rests until the bag
    // closes.
    EXPECT_EQ(Count("Hammer").txtAmount->Text(), "1");

    ASSERT_TRUE(RunUntil([] { return !Hud().IsBagOpen(); }));
    EXPECT_EQ(Count("Hammer").txtAmount->Text(), "2");
    EXPECT_EQ(Count("Brush").txtAmount->Text(), "4");
    EXPECT_TRUE(Hud().boosterHammerBtn->Interactable());
}

TEST_F(IngameViewTest, LeavingInTheMiddleOfAGiftLeavesNoButtonDead) {
    Count("Hammer").Reward();
    RunSeconds(0.5);
    Drive("open MainView");
    Drive("start");
    Tap("boosterBagBtn");
    RunSeconds(0.3);
    EXPECT_TRUE(CanTap("boosterHammerBtn"));
    // The gift was cut short by leaving, yet it counts: 3 and 1 make 4.
    EXPECT_EQ(Count("Hammer").txtAmount->Text(), "4");
}

TEST_F(IngameViewTest, TheBagsBrushDealsTheBoardsSlicesAnewForOneBrush) {
    // Joins the dishes and sorts the letters, so only what lies on the board counts and not where.
    // PP---- and BB---- give eight dashes, then BBPP, however they are dealt.
    const auto slices = [this] {
        const Json state = State();
        std::string all;
        for (const auto& [cell, dish] : state.At("board").Members()) all += dish.AsText();
        std::ranges::sort(all);
        return all;
    };
    const std::string before = slices();
    const int brushes = BoosterBrush();
    UseFromBag("Brush");
    EXPECT_EQ(BoosterBrush(), brushes - 1);
    EXPECT_EQ(slices(), before);
    EXPECT_FALSE(GameManager::Ins().IsBoosterInProgress());
}

TEST_F(IngameViewTest, TheBagsPipingBagFinishesTheDishTappedForOneBag) {
    const int bags = BoosterPipingBag();
    UseFromBag("PipingBag");
    Drive("pick 0 0");
    Drive("settle");
    // The tapped dish was completed and left the board; the other is untouched.
    EXPECT_EQ(State().At("board"), Json::Parse(R"({"3,5":"BB----"})"));
    EXPECT_EQ(BoosterPipingBag(), bags - 1);
}

TEST_F(IngameViewTest, AShuffleWithoutItsPriceOpensTheStoreAndTakesNothing) {
    // One coin short of the price, the nearest amount that must still be refused.
    Drive(fmt::format("set coins {}", GameManager::kShufflePrice - 1));
    const std::string board = State().At("board").Dump();
    Tap("shuffleBtn");
    Drive("settle");
    EXPECT_TRUE(IsOpen("StorePopup"));
    EXPECT_EQ(State().At("coins").AsInt(), GameManager::kShufflePrice - 1);
    EXPECT_EQ(State().At("board").Dump(), board);
}

TEST_F(IngameViewTest, TheBagShakesWhileAPieceFitsNowhere) {
    // Only column 0 stays free. A horizontal piece needs two cells side by side, so it fits
    // nowhere although six cells are empty.
    std::string fullButTheFirstColumn = "set board";
    for (int x = 1; x < 4; ++x) {
        for (int y = 0; y < 6; ++y) fullButTheFirstColumn += fmt::format(" {},{}=U-----", x, y);
    }
    Drive(fullButTheFirstColumn);
    Drive("set tray 0 horizontal GG---- YY----");
    Drive("settle");
    const std::vector<Image*> images = Hud().boosterBagBtn->GetNode().FindAllInChildren<Image>();
    // The button holds several images, and the one that turns is known by its sprite.
    const Node& icon = (*std::ranges::find(images, Sprite("icons/booster_bag"), &Image::sprite))->GetNode();
    EXPECT_TRUE(Hud().BoosterBagUIParticleGO->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_NE(icon.LocalRotation(), 0);

    Drive("set board 0,0=PP----");
    Drive("settle");
    EXPECT_FALSE(Hud().BoosterBagUIParticleGO->ActiveSelf());
    EXPECT_EQ(icon.LocalRotation(), 0);
}

TEST_F(IngameViewTest, ABoosterStillWorksAfterItsExplanationWasClosed) {
    Drive("booster Hammer");
    Drive("settle");
    Tap("closeBtn");
    Drive("pick 0 0");
    Drive("settle");
    EXPECT_FALSE(GameManager::Ins().IsBoosterInProgress());
    EXPECT_FALSE(State().At("board").Find("0,0"));
}

TEST_F(IngameViewTest, AnExplanationLeavesOnlyTheTargetsOnTheCounter) {
    // The board first, then the tray: Palette is aimed at the tray and hides the board, Hammer the
    // other way round.
    const auto shown = [] { return std::pair(Find("gridBoard").ActiveSelf(), Find("playerTray").ActiveSelf()); };
    Drive("booster Palette");
    Drive("settle");
    EXPECT_EQ(shown(), std::pair(false, true));
    Drive("pick tray 0");

    // The next booster starts while the last one's popup is still on its way out.
    ASSERT_TRUE(RunUntil([] { return Popups::Ins().Visible().at(0)->InTransition(); }));
    Drive("booster Hammer");
    Drive("settle");
    // The first popup finished closing after the second had hidden the tray, and must not bring
    // the tray back.
    EXPECT_EQ(shown(), std::pair(true, false));
    Drive("pick 0 0");
    Drive("settle");
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST_F(IngameViewTest, DoublingIsSpentOnlyWhenItStartsAndIsBadgedFromLevelTwo) {
    // With an empty board doubling does not start, so all 3 are kept.
    Drive("set board");
    Tap("boosterX2");
    EXPECT_EQ(BoosterX2(), 3);

    Drive("set board 0,0=PP----");
    Tap("boosterX2");
    // Doubling already runs, so the second tap spends nothing: 3 becomes 2, not 1.
    Tap("boosterX2");
    EXPECT_EQ(BoosterX2(), 2);
    EXPECT_EQ(X2BoosterMode(), 1);
    EXPECT_FALSE(Hud().x2Popup->ActiveSelf());
    SetLevel(2);
    EXPECT_TRUE(Hud().x2Popup->ActiveSelf());
}

TEST_F(IngameViewTest, UpgradesAreToastedOnceNoPopupIsOpen) {
    const auto& donuts = DonutsConfig::Ins().DonutsList;
    Tap("settingsBtn");
    UserCollectionSaveData::Ins().CheatUpgradeLevel(donuts[0].id);
    UserCollectionSaveData::Ins().CheatUpgradeLevel(donuts[1].id);
    // Ample time for a toast, but the open settings popup holds both back.
    RunSeconds(1);
    Node& toasts = Hud().notificationsManager->GetNode();
    EXPECT_EQ(toasts.ChildCount(), 0);

    // The two toasts come one after the other.
    Tap("resumeBtn");
    RunFrames(2);
    EXPECT_EQ(toasts.ChildCount(), 1);
    EXPECT_TRUE(Shows(donuts[0].DonutName));
    EXPECT_TRUE(Shows(fmt::format("{} <sprite name=iconArrow> <color=#FFD90F> {}", donuts[0].FindLevel(1)->NewScore,
                                  donuts[0].FindLevel(2)->NewScore)));
    EXPECT_FALSE(Shows(donuts[1].DonutName));
    RunSeconds(3);
    EXPECT_EQ(toasts.ChildCount(), 1);
    EXPECT_FALSE(Shows(donuts[0].DonutName));
    EXPECT_TRUE(Shows(donuts[1].DonutName));

    Tap("settingsBtn");
    Tap("homeBtn");
    // The second toast was still showing; leaving the board clears it.
    EXPECT_EQ(toasts.ChildCount(), 0);
}

TEST_F(IngameViewTest, MusicPlaysOnTheBoardOnly) {
    const auto musicPlays = [] {
        // Looks at the voices sounding now rather than the history, which would still name music
        // that has stopped.
        return std::ranges::any_of(Audio::Ins().Playing(),
                                   [](const auto& voice) { return voice->Clip().name == "Music/IngameMusic"; });
    };
    EXPECT_TRUE(musicPlays());
    Tap("settingsBtn");
    Tap("homeBtn");
    EXPECT_FALSE(musicPlays());
    Drive("start");
    EXPECT_TRUE(musicPlays());
}

}  // namespace
}  // namespace pelora

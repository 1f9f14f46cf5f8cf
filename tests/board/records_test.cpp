/*
 * Stores player records in sound and damaged states, then crashes or restarts the game and checks
 * what is read back. After a restart the tests fetch the records again through Ins(), since the
 * question is what was saved and not what was in memory. Other tests stay within one run and cover
 * the price of an upgrade or the ids of game actions. The timer test at the end has its own
 * fixture, because its moves depend on an answer from the server.
 */
#include "board/boosters/booster_controller.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/state/game_actions.h"
#include "board/state/game_defines.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_save_data.h"
#include "board_fixture.h"
#include "definitions/settings/global_config.h"
#include "platform/damaged_data.h"
#include "platform/save_store.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using enum ColorType;
using RecordsTest = BoardTest;

TEST_F(RecordsTest, WhatIsIllFormedInAStoredRunReadsAsEmpty) {
    Arrange("");
    UserBoardSaveData& record = UserBoardSaveData::Ins();
    // The one well-formed dish has pink at position 1 and mint at 4. As entry 5 of the grid list
    // it belongs to cell (0, 5), where it reads back as -P--M-.
    const MapSlotData sound{false, {Pink, Mint}, {1, 4}};
    // Each ill-formed entry breaks one rule: fewer colours than positions, a position beyond 5, a
    // slice of no colour, two slices in one place, and a dish marked as filled that has no slices.
    record.gridMap = {{false, {Pink}, {0, 1}},       {false, {Pink}, {6}}, {false, {None}, {0}},
                      {false, {Pink, Pink}, {2, 2}}, {false, {}, {}},      sound};
    // Three dishes are too many for a slot, two are allowed, and the third slot is not stored at
    // all: hence -2- below.
    record.playerMap = {{.isEmpty = false, .slots = {sound, sound, sound}},
                        {.isEmpty = false, .isHorizontal = true, .slots = {sound, sound}}};
    // These name no colour, but the refill after the drop must still find some to deal.
    record.UnlockedColorList = {None, None, None, None, None, None, None};
    record.giftsOwed = -3;
    record.Save();

    CrashAndRestart();
    Enter();
    EXPECT_EQ(Board(), "0,5=-P--M-");
    EXPECT_EQ(Tray(), "-2-");
    EXPECT_EQ(UserBoardSaveData::Ins().giftsOwed, 0);
    Drop(1, {2, 0});
    Settle();
    EXPECT_EQ(Tray(), "111");

    // Writes by hand what a drop from slot 1 leaves behind. Two pieces remain, so the tray comes
    // back with its gap and is not dealt anew.
    UserBoardSaveData::Ins().ClearPlayerSlot(1);
    UserBoardSaveData::Ins().SetSlot({4, 0}, {Pink}, {0}, true);
    CrashAndRestart();
    Enter();
    EXPECT_EQ(Tray(), "1-1");
}

// Each booster under way is read alone: one that cannot be read, or that names no booster, costs only itself and is
// told as damaged, once. The board, the tray and the other notes are kept, and a note gives back only a booster.
TEST_F(RecordsTest, ABoosterNoteThatCannotBeReadCostsOnlyItself) {
    using namespace UserProperty;
    // A shovel from the stock, which goes back to it at the start, and a hammer granted, which waits for its target.
    const std::string sound = R"({"stat": {"id": 1729760677}}, {"stat": {"id": 1815904930}, "granted": true})";
    const struct {
        const char* damage;
        std::string notes;
        int dropped;
    } damages[] = {
        {"an unknown colour", "[" + sound + R"(, {"stat": {"id": 1678091535}, "granted": true, "color": "Orange"}])",
         1},
        {"a stat written as a text", R"([{"stat": "BoosterHammer"}, )" + sound + "]", 1},
        {"a level, a Skipit and a paint of no colour",
         "[" + sound +
             R"(, {"stat": {"id": 735774451}}, {"stat": {"id": 471351367}}, {"stat": {"id": 1678091535}, "granted": true}])",
         3},
        {"a list that is no list", "5", 1},
    };
    for (const auto& [damage, notes, dropped] : damages) {
        SCOPED_TRACE(damage);
        Arrange("0,0=PG---- 2,3=YY----", {"B-----", "", "MM----"});
        // A value that is no list loses the sound notes too, so no shovel returns and no hammer
        // waits.
        const bool keepsSound = notes != "5";
        Json entry = SavedEntry("UserBoardSaveData");
        entry["boostersUnderway"] = Json::Parse(notes);
        Service<SaveStore>().Save(LocalData::EncodeString("UserBoardSaveData"), entry.Dump(),
                                  GlobalConfig::Ins().savePassword);
        // Taken before the crash, because the notes that name a level or a Skipit must not add to
        // either.
        const int level = Level(), skipits = Skipits(), shovels = BoosterShovel();

        CrashAndRestart();
        Enter();
        EXPECT_EQ(Board(), "0,0=PG---- 2,3=YY----");
        EXPECT_EQ(Tray(), "1-1");
        EXPECT_EQ(Level(), level);
        EXPECT_EQ(Skipits(), skipits);
        EXPECT_EQ(BoosterShovel(), shovels + (keepsSound ? 1 : 0));
        EXPECT_EQ(screens->instructions, keepsSound ? "Hammer" : "");
        const std::vector<DamagedData::Damage> found = DamagedData::Ins().Take();
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0].kind, DamagedData::Damage::Kind::Part);
        EXPECT_EQ(found[0].what, "UserBoardSaveData");
        EXPECT_EQ(found[0].part, "boostersUnderway");
        EXPECT_EQ(found[0].count, dropped);
        EXPECT_EQ(found[0].keptAs, LocalData::BackupName(LocalData::EncodeString("UserBoardSaveData"), 1));

        // The damage was mended as it was found.
        CrashAndRestart();
        Enter();
        EXPECT_TRUE(DamagedData::Ins().Take().empty());
        // Still one shovel more and not two: a returned booster is given back once.
        EXPECT_EQ(BoosterShovel(), shovels + (keepsSound ? 1 : 0));
        // A hammer may still be waiting, and the backup holds number 1. Both are cleared so that
        // the next case starts the same.
        Game().boosters->Cancel();
        Service<SaveStore>().Delete(LocalData::BackupName(LocalData::EncodeString("UserBoardSaveData"), 1));
    }
}

TEST_F(RecordsTest, ColoursUnlockWithScoreAndLevelAndAreNeverTakenAway) {
    Arrange("");
    const auto unlocked = [] { return UserBoardSaveData::Ins().GetUnlockedColors(1, 0); };
    UserProperty::SetScore(99);
    EXPECT_THAT(unlocked(), testing::UnorderedElementsAre(Yellow, Brown, Green));
    // The bound is inclusive: 99 points are not enough for pink and mint, 100 are.
    UserProperty::SetScore(100);
    EXPECT_THAT(unlocked(), testing::UnorderedElementsAre(Yellow, Brown, Green, Pink, Mint));
    UserProperty::SetLevel(2);
    SelectBoosterLocalData::Ins().SaveSelectedBoosterInLevel({UserProperty::kBoosterBrush});
    CrashAndRestart();
    EXPECT_THAT(unlocked(), testing::UnorderedElementsAreArray(kSliceColors));
    EXPECT_TRUE(SelectBoosterLocalData::Ins().ContainUserStatID(UserProperty::kBoosterBrush));
    EXPECT_THAT(SelectBoosterLocalData::Ins().LoadSelectedBoosters(),
                testing::ElementsAre(UserProperty::kBoosterBrush));
}

TEST_F(RecordsTest, AnUpgradeTakesCardsAndCoinsAndRedrawsItsSlices) {
    Arrange("0,0=PG----");
    UserCollectionSaveData& collection = UserCollectionSaveData::Ins();
    const int pink = DonutsConfig::Ins().GetDonutDataByColor(Pink)->id;
    std::vector<bool> badge;
    UINotificationManager::OnNotificationStatusChanged().Add(*this, [&](bool on) { badge.push_back(on); });

    Coin::SetValue(200);
    collection.AddCard(Pink, 2);
    // The coins suffice but 2 cards do not. With 4 cards, 199 coins fail and 200 pass, and 1 card
    // is left over, so the price is 3 cards and 200 coins.
    EXPECT_FALSE(collection.UpgradeLevel(pink));
    collection.AddCard(Pink, 2);
    Coin::SetValue(199);
    EXPECT_FALSE(collection.UpgradeLevel(pink));
    Coin::SetValue(200);
    EXPECT_TRUE(collection.UpgradeLevel(pink));
    EXPECT_EQ(Coin::Value(), 0);
    EXPECT_EQ(collection.GetCollection(pink)->amountCardUpgrade, 1);
    EXPECT_THAT(badge, testing::ElementsAre(false, true));

    const PlacedDishController& dish = *Game().Grid().GetGridTile({0, 0})->GetPlacedDishController();
    // The dish was placed before the upgrade, so its pink slice must change its picture where it
    // lies, while green keeps its own.
    EXPECT_EQ(dish.SliceAt(0).sliceSprite->sprite.Name(), "donuts/pink_2");
    EXPECT_EQ(dish.SliceAt(1).sliceSprite->sprite.Name(), "donuts/green_1");
    EXPECT_FALSE(dish.IsEmpty() || dish.IsDone());

    while (collection.CheatUpgradeLevel(pink)) collection.AddCard(pink, 1000);
    EXPECT_EQ(collection.GetCollection(pink)->currentLevel, 5);
    EXPECT_TRUE(collection.CheckMaxLevel(pink));
    // At the top level even a large stock of cards buys nothing, and an unknown id is refused.
    EXPECT_FALSE(collection.CheckCanUpgrade(Pink) || collection.UpgradeLevel(12345));
}

TEST_F(RecordsTest, AKillKeepsAnUpgradeAndItsCoinsTogetherOrNeither) {
    Arrange("");
    const int pink = DonutsConfig::Ins().GetDonutDataByColor(Pink)->id;
    ExpectWholeOrNothing({"an upgrade",
                          [] {
                              Coin::AddValue(200 - Coin::Value(), false);
                              UserCollectionSaveData::Ins().AddCard(Pink, 4);
                          },
                          [pink] { UserCollectionSaveData::Ins().UpgradeLevel(pink); },
                          [pink] {
                              const CollectionData& donut = *UserCollectionSaveData::Ins().GetCollection(pink);
                              // Coins, level and cards are read as one set: a kill may leave all
                              // the old values or all the new ones, but not coins spent without a
                              // level gained.
                              return std::vector<double>{Coin::Value(), static_cast<double>(donut.currentLevel),
                                                         static_cast<double>(donut.amountCardUpgrade)};
                          }});
}

TEST_F(RecordsTest, ADonutThatTheSaveDoesNotKnowJoinsTheCollection) {
    // The id is read before its entry is dropped. The save then lacks a donut that the content
    // has, and the restart must add it.
    const int last = UserCollectionSaveData::Ins().collectionDatas.back().sliceID;
    UserCollectionSaveData::Ins().collectionDatas.pop_back();
    Restart();
    EXPECT_NE(UserCollectionSaveData::Ins().GetCollection(last), nullptr);
}

TEST_F(RecordsTest, TheProfilesSwitchesAndNamesAreKeptApartAndSaved) {
    using namespace UserProperty;
    for (const bool on : {true, false}) {
        SetLinked(on);
        // Neighbouring switches get opposite values, and the second pass turns them all round, so
        // a value stored in its neighbour's place would show.
        SetMusicOn(!on);
        SetSfxOn(on);
        SetHapticOn(!on);
        SetUserId("u7");
        SetName("Mabel");
        SetLanguage("English");
        Save();
        CrashAndRestart();
        EXPECT_THAT((std::array{Linked(), MusicOn(), SfxOn(), HapticOn()}), testing::ElementsAre(on, !on, on, !on));
        EXPECT_EQ(UserId() + Name() + UserProperty::Language(), "u7MabelEnglish");
    }
    EXPECT_EQ(OfflineDay(), UserData::OfflineDay());
    EXPECT_EQ(FirstLoginDay(), UserData::FirstLoginDay());
}

TEST_F(RecordsTest, EveryGameActionIsDefinedInTheContent) {
    using namespace GameActions;
    for (const ActionData action :
         {LoginDay(), UseCurrency(1), GainCurrency(1), OpenChest(1), Winnormal(), Windailypuzzle(), Openchest(),
          Taskcomplete(), Ingamecombo(2), Winstreak(2), Winintime(2), Usebooster(2), Gainbasestar(), Gaintotalstar(),
          Winlevel(), Winlevelwithoutbooster(), Watchadsinshop(), Freecoindaily()}) {
        EXPECT_NE(FindById(GameDefinitionAsset::Ins().actions, action.id), nullptr) << action.id;
    }
}

TEST_F(RecordsTest, DailyTasksAddUpAndCashIsKeptApartFromCoins) {
    const double coins = Coin::Value();
    Cash::SetValue(60);
    Cash::AddValue(-25, true);
    // The second call adds to the list and does not replace it, so Win is found at index 1.
    for (const char* name : {"Combo", "Win"}) UserSaveData::Ins().SetTodayDailyTaskList({{.DailyQuestName = name}});
    CrashAndRestart();
    EXPECT_EQ(Cash::Value(), 35);
    EXPECT_EQ(Coin::Value(), coins);
    EXPECT_EQ(UserSaveData::Ins().UserTodayDailyQuest.at(1).DailyQuestName, "Win");
}

class GameTimersTest : public PlayerTest {
protected:
    GameTimersTest() : PlayerTest(kConnected) {}
};

TEST_F(GameTimersTest, AMoveIsSavedOnceTheServerHasAgreedAndAFailedOneChangesNothing) {
    UserSaveData& record = UserSaveData::Ins();
    Faults::Ins().Fail("cloud.functions");
    GrowTimeHandler::UpdateTimeByWeek(record.leaderboardTime, 1, KeyTimeDefine::kLeaderboard);
    // The fault has to last until the request has failed; cleared at once, it might let the move
    // through.
    RunSeconds(1);
    Faults::Ins().Clear();
    GrowTimeHandler::UpdateTimeByDay(record.coinAdsRewardTime, 1, KeyTimeDefine::kCoinAdsReward);
    GrowTimeHandler::UpdateTimeBySecond(record.showSpecialOfferTime, 600, KeyTimeDefine::kSpecialOfferTime);
    RunSeconds(1);

    CrashAndRestart();
    EXPECT_LT(UserSaveData::Ins().leaderboardTime.DiffSeconds(), 0);
    // A day runs to a fixed boundary and not 24 hours ahead, so 15 hours remain, while the offer
    // counts its 600 seconds from now. The margin of 10 covers the time that the test itself lets
    // pass.
    EXPECT_NEAR(UserSaveData::Ins().coinAdsRewardTime.DiffSeconds(), 15 * 3600, 10);
    EXPECT_NEAR(UserSaveData::Ins().showSpecialOfferTime.DiffSeconds(), 600, 10);
}

}  // namespace
}  // namespace pelora

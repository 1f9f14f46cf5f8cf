/*
 * Works the cheat panel through its own fields and buttons, then checks the player's numbers, the
 * board, the collection and the screen. The fixture allows cheats in the profile, starts a run and
 * opens the panel, so a test begins with it open. The button that opens the panel also closes it,
 * which a test does before it picks on the board.
 */
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_collection_save_data.h"
#include "engine/data/content.h"
#include "engine/ui/input_field.h"
#include "screens/screens_test.h"

namespace pelora {
namespace {

using namespace UserProperty;

class CheatPanelTest : public ScreensTest {
protected:
    void PrepareWorld() override {
        Content::Ins().Override("GameAssets/Profiles.json",
                                R"({"profiles": [{"id": 1, "name": "offline", "cheatEnabled": true}]})");
    }

    void SetUp() override {
        ScreensTest::SetUp();
        StartRun();
        Tap("openCheatBtn");
    }

    void Cheat(std::string_view name, std::string_view text) {
        Find(fmt::format("cheat{}InputField", name)).Require<InputField>().SetText(text);
        Tap(fmt::format("cheat{}Btn", name));
    }
};

// Spaces inside a number are dropped, so " 1 2" reads as 12. "7up" is refused and leaves 12 as the
// last number, which the two blank fields then reuse: coins go from 1000 to 1012 and hammers from
// 3 to 15.
TEST_F(CheatPanelTest, AnEmptyFieldRepeatsTheLastNumberAndABadOneChangesNothing) {
    Cheat("Score", " 1 2");
    ExpectExceptions();
    Cheat("Score", "7up");
    Cheat("Coin", "");
    Cheat("Hammer", "");
    EXPECT_EQ(Score(), 12);
    EXPECT_EQ(Coin::Value(), 1012);
    EXPECT_EQ(BoosterHammer(), 15);
}

TEST_F(CheatPanelTest, ColoursAreReadInAnyCase) {
    Drive("set board 0,0=PP---- 3,5=MM----");
    ExpectExceptions();
    Cheat("RemoveByColor", "teal");
    EXPECT_TRUE(Logged("Ambo - Invalid color: teal"));
    // Case and spaces are both ignored, so this names mint: the MM dish goes and the PP dish
    // stays.
    Cheat("RemoveByColor", "mI nt");
    EXPECT_EQ(State().At("board"), Json::Parse(R"({"0,0":"PP----"})"));
}

TEST_F(CheatPanelTest, BoostersComeFreeAndCountsGoWhereTheirNamesSay) {
    Cheat("Combo", "3");
    EXPECT_EQ(Combo(), 3);
    EXPECT_FALSE(UserCollectionSaveData::Ins().CheckCanUpgrade(ColorType::Pink));
    Cheat("CardPink", "1000");
    EXPECT_TRUE(UserCollectionSaveData::Ins().CheckCanUpgrade(ColorType::Pink));

    Drive("set board 0,0=PP---- 3,5=MM---- 1,1=BB----");
    const auto closeAndPick = [this](std::string_view cell) {
        Tap("openCheatBtn");
        Drive(fmt::format("pick {}", cell));
        Drive("settle");
    };
    Cheat("Paint", "green");
    closeAndPick("0 0");
    EXPECT_EQ(State().At("board"), Json::Parse(R"({"0,0":"GG----","1,1":"BB----","3,5":"MM----"})"));
    for (const auto& [button, cell, board] : {std::tuple{"cheatShovelBtn", "3 5", R"({"0,0":"GG----","1,1":"BB----"})"},
                                              {"cheatOvenBtn", "1 1", R"({"0,0":"GG----"})"}}) {
        // The pick before this left the panel closed, so each round opens it again.
        Tap("openCheatBtn");
        Tap(button);
        closeAndPick(cell);
        EXPECT_EQ(State().At("board"), Json::Parse(board)) << button;
    }
    EXPECT_EQ(BoosterPaint() + BoosterShovel() + BoosterOven(), 0);
}

TEST_F(CheatPanelTest, LevelsVipUpgradesAndTheNameAreAtHand) {
    Tap("cheatNextLevelBtn");
    EXPECT_EQ(Level(), 2);
    Tap("cheatVipBtn");
    EXPECT_TRUE(Shows("IsVip = 1"));

    Tap("dropDownSlices");
    // Options count from 0 as the list does, so option1 is DonutsList[1].
    Tap("option1");
    Tap("btnCheatUpgradeSlice");
    EXPECT_EQ(UserCollectionSaveData::Ins().LevelOf(DonutsConfig::Ins().DonutsList[1]), 2);

    Tap("inputName");
    Drive("type Dot");
    Tap("changeNameBtn");
    // A blank name is not taken, so the name from the first change stays.
    Find("inputName").Require<InputField>().SetText("");
    Tap("changeNameBtn");
    EXPECT_EQ(UserProperty::Name(), "Dot");

    Tap("openCheatBtn");
    EXPECT_FALSE(CanTap("cheatVipBtn"));
}

}  // namespace
}  // namespace pelora

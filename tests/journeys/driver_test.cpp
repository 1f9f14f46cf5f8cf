#include "support/game_test.h"

namespace pelora {
namespace {

class DriverTest : public GameTest {
protected:
    /// A board with one piece left in the tray, which makes a donut with the slices on the board.
    void ArrangeTheLastPieceOfATray() {
        Boot();
        Drive("start");
        Drive("set board 1,2=PPPP--");
        Drive("set tray 0 single PP----");
        Drive("set tray 1 empty");
        Drive("set tray 2 empty");
    }
};

// What watches for a stuck player counts the moves, so a refused drop must not pass for one.
TEST_F(DriverTest, PlayCountsOnlyTheDropsThatTheBoardTakes) {
    Boot();
    Drive("start");
    Drive("set board 0,0=PP----");
    Drive("booster Hammer");
    Drive("settle");
    Drive("tap closeBtn");
    Drive("settle");
    EXPECT_EQ(driver->Execute("play 1").Dump(), R"({"ok":false,"error":"a booster waits for its target"})");
    Drive("start");
    EXPECT_EQ(Drive("play 1").At("moves").AsInt(), 1);
}

// A script cuts a turn by the writes that it counts, and meets the turn under way after an unsettled move.
TEST_F(DriverTest, AnUnsettledMoveIsUnderWayAndItsTurnIsCountedAsItIsStored) {
    ArrangeTheLastPieceOfATray();
    Drive("writes");
    Drive("state");
    EXPECT_EQ(Drive("writes").At("writes").AsInt(), 0) << "a look writes nothing";
    const Json before = State().At("stored");
    EXPECT_EQ(Drive("play 1 unsettled").At("moves").AsInt(), 1);
    EXPECT_EQ(State().At("stored"), before) << "the turn is stored at its end";
    const int during = Drive("writes").At("writes").AsInt();
    Drive("settle");
    EXPECT_NE(State().At("stored"), before);
    EXPECT_GE(Drive("writes").At("writes").AsInt(), 1) << during << " writes came before the turn's end";
}

// A start takes up a turn stored while a popup opens over the board, before the game rests again: `rests` has it.
TEST_F(DriverTest, RestsHoldATurnStoredWhileAPopupOpens) {
    ArrangeTheLastPieceOfATray();
    Drive("settle");
    Drive("rests");
    const Json before = State().At("stored");
    Drive("play 1 unsettled");
    // The turn is stored about 1.6 s on, as the store's popup opens.
    Drive("wait 1.4");
    Drive("tap addCoinBtn");
    Drive("wait 0.3");
    const Json state = State();
    ASSERT_NE(state.At("stored"), before) << "the turn is stored";
    const Json rests = Drive("rests").At("rests");
    EXPECT_TRUE(std::ranges::any_of(rests.Items(), [&](const Json& rest) {
        return rest.At("stored") == state.At("stored") && rest.At("coins") == state.At("coins");
    })) << rests.Dump();
}

// A script must never take a command that the game ignored for one that it carried out.
TEST_F(DriverTest, WhatTheGameDoesNotTakeFailsWithTheReason) {
    Boot();
    Drive("start");
    Drive("play 1");
    Drive("set board 0,0=PP---- 1,1=GG----");
    Drive("set tray 0 single BB----");
    Drive("set tray 1 empty");
    Drive("set tray 2 empty");
    // Each situation is set up from the one before it, and refuses each of its commands with its reason, leaving the
    // board and the tray as they were.
    struct Situation {
        std::vector<std::string> arrange;
        std::vector<std::pair<std::string, std::string>> refusals;
    };
    const std::vector<Situation> situations = {
        {{},
         {{"drop 0 0 0", "the piece does not fit at 0,0"},
          {"pick 1 1", "cell 1,1 takes no tap: no booster waits"},
          {"pick tray 0", "tray slot 0 takes no tap: no booster waits"},
          {"pick tray 1", "tray slot 1 takes no tap: no booster waits"},
          {"type Ada", "no text field has the focus"}}},
        {{"tap settingsBtn", "settle"},
         {{"drop 0 2 2", "the tray is covered by SettingPopup"},
          {"lift 0 2 2", "the tray is covered by SettingPopup"},
          {"pick 1 1", "cell 1,1 is covered by SettingPopup"},
          {"pick tray 0", "tray slot 0 is covered by SettingPopup"},
          {"play 1", "the board is covered by SettingPopup"}}},
        {{"tap closeBtn", "settle", "booster Hammer", "settle"},
         {{"drop 0 2 2", "a booster waits for its target"},
          {"lift 0 2 2", "a booster waits for its target"},
          {"play 1", "a booster waits for its target"},
          {"pick 3 3", "cell 3,3 is not a target of the booster"},
          {"pick tray 0", "tray slot 0 is not a target of the booster"}}},
        {{"pick 1 1", "settle", "set tray 0 empty"}, {{"play 1", "the tray holds no piece"}}},
    };
    for (const auto& [arrange, refusals] : situations) {
        for (const std::string& command : arrange) Drive(command);
        const Json before = State();
        for (const auto& [command, reason] : refusals) {
            const Json answer = driver->Execute(command);
            EXPECT_FALSE(answer.At("ok").AsBool()) << command;
            EXPECT_EQ(answer.At("error").AsText(), reason) << command;
        }
        const Json after = State();
        EXPECT_EQ(after.At("board"), before.At("board")) << refusals.front().first;
        EXPECT_EQ(after.At("tray"), before.At("tray")) << refusals.front().first;
    }
}

// A booster started as a gift gives it is never refused: one that the board cannot take yet is noted with the run, and
// the answer says what it waits for. Each waits in turn, and starts once the board can take it.
TEST_F(DriverTest, AGrantedBoosterThatTheBoardCannotTakeYetWaitsAndSaysWhy) {
    Boot();
    Drive("start");
    Drive("play 1");
    Drive("set board 1,1=GG----");
    Drive("booster Hammer");
    Drive("settle");
    EXPECT_EQ(Drive("booster Shovel").At("waits").AsText(), "another booster is in progress");
    Drive("pick 1 1");
    Drive("settle");
    // The hammer has cleared the board: the shovel waits for a dish, and so does the next.
    EXPECT_EQ(Drive("booster Hammer").At("waits").AsText(), "the board holds no dish");
    Json state = State();
    EXPECT_EQ(state.At("grants").At("waiting"), Json::Array({"BoosterShovel", "BoosterHammer"}));
    EXPECT_EQ(state.At("stored").At("boosters"), Json::Array({"granted BoosterShovel", "granted BoosterHammer"}));

    Drive("set board 2,2=PP----");
    Drive("settle");
    state = State();
    EXPECT_EQ(state.At("grants").At("armed").AsText(), "BoosterShovel");
    EXPECT_EQ(state.At("grants").At("waiting"), Json::Array({"BoosterHammer"}));
}

}  // namespace
}  // namespace pelora

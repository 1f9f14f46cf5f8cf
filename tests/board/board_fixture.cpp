/*
 * Lays out a board and tray from short texts, runs the game until it rests, and turns the result
 * back into text to compare. SetUpWorld must come first, since it builds the group that Enter and
 * Leave switch. Arrange enters only when no board is in play, then sets the board and tray
 * directly.
 */
#include "board_fixture.h"

#include "board/dishes/player_placed_dish_controller.h"
#include "board/state/user_board_save_data.h"
#include "engine/audio/audio.h"
#include "engine/screens/messages.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void BoardTest::SetUpWorld() {
    PlayerTest::SetUpWorld();
    // The world takes ownership, so this pointer is good only while the world keeps the screens.
    screens = &world->Provide<BoardScreens>(std::make_unique<RecordingScreens>());
    group = BuildGameplayGroup(SceneRoot());
    GameEvents::On("BackToMain").Add(*this, [this](const GameEventMessage&) { Leave(); });

    const auto onScore = [](BaseUserData&) {
        // A score equal to the maximum counts as reached: 99 of 100 clears the flag, 100 of 100
        // may level up.
        if (UserProperty::Score() < UserProperty::MaxScore()) {
            Game().IsLevelUp = false;
        } else if (Game().CanLevelUp()) {
            Game().OnLevelUp();
            UserProperty::SetLevel(UserProperty::Level() + 1);
        }
    };
    const auto onPie = [](BaseUserData&) {
        if (UserProperty::Pie() >= UserProperty::MaxPie()) Game().OnPieUp();
    };
    UserData::Ins().Subscribe(UserProperty::kScore.ToString(), {*this, onScore}, false);
    UserData::Ins().Subscribe(UserProperty::kPie.ToString(), {*this, onPie}, false);
}

void BoardTest::Enter() {
    group.gameplayGroup->SetActive(true);
    Settle();
}

double BoardTest::Settle() {
    const double start = Time::Now();
    // A timeout records a failure but does not end the test; the time spent is still returned.
    EXPECT_TRUE(RunUntil([] { return !Game().IsBusy(); })) << "the board never came to rest";
    return Time::Now() - start;
}

void BoardTest::Arrange(std::string_view board, const std::vector<std::string>& tray) {
    if (!Game().IsPlaying()) {
        UserProperty::SetTutorialComplete(1);
        Enter();
        UserProperty::SetMaxScore(9999);
    }
    BoardPlay::SetBoard(BoardState::Parse(board).value());
    for (int slot = 0; const std::string& text : tray) {
        std::vector<DishSlots> dishes;
        // A dish takes six characters, then a separator: "PP----+G-----" is cut at 0 and 7, and
        // character 6 picks the layout. An empty text gives no dishes.
        for (std::size_t at = 0; at < text.size(); at += 7)
            dishes.push_back(DishSlots::Parse(text.substr(at, 6)).value());
        using enum PlayerDishType;
        BoardPlay::SetTraySlot(slot++, dishes.size() < 2 ? Single : text[6] == '+' ? Horizontal : Vertical, dishes);
    }
    RunFrames();
}

std::string BoardTest::SavedBoard() {
    UserBoardSaveData saved;
    // Reads the stored entry, not the live object, so a change that was not saved shows up as a
    // difference.
    ReadJson(SavedEntry("UserBoardSaveData"), saved, JsonForm::Save);
    BoardState board;
    saved.LoopingGrid([&](const MapSlotData& dish, Cell cell) {
        if (!dish.isEmpty) board.Place(cell, dish.Slots());
    });
    return board.ToString();
}

std::string BoardTest::Tray() {
    std::string tray;
    for (const MapGridObject* cell : Game().PlayerGrid().Tiles()) {
        const PlayerPlacedDishController* piece = cell->GetPlayerDishController();
        tray += piece ? char('0' + DishCount(piece->dishType)) : cell->IsFree() ? '-' : 'g';
    }
    return tray;
}

std::string BoardTest::FullBoardBut(const std::vector<Cell>& free) {
    BoardState board;
    for (const Cell cell : board.Shape().Cells()) {
        // Cells side by side differ by one in x + y: 0,0 gets B and 1,0 gets G.
        board.Place(cell, *DishSlots::Parse((cell.x + cell.y) % 2 ? "G-----" : "B-----"));
    }
    for (const Cell cell : free) board.Remove(cell);
    return board.ToString();
}

int BoardTest::TimesHeard(const std::string& sound) {
    return std::ranges::count(Audio::Ins().History(), "Sfx/" + sound);
}

}  // namespace pelora

#pragma once

#include <string>
#include <vector>

#include "board/board_screens.h"
#include "board/game_manager.h"
#include "board/gameplay_layout.h"
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "driver/board_play.h"
#include "support/player_test.h"

namespace pelora {

/// Screens that only note what the board asks of them.
struct RecordingScreens : BoardScreens {
    void SetActiveTopBottomBar(bool active) override { barsShown = active; }
    void SetBoosterBagAnimator(bool active) override { bagHint = active; }
    void ActiveLevelUpIconNoti(int stage) override { levelNotices.push_back(stage); }
    void ShowUseBoosterPopup(const BoosterData& booster, ColorType, bool) override { instructions = booster.name; }
    void HideUseBoosterPopup() override { instructions.clear(); }
    void TellBoosterWaits(const BoosterData& booster, ColorType, bool forTray) override {
        waitsFor.push_back(booster.name + (forTray ? " for a piece" : " for a dish"));
    }
    void ShowOutOfSpacePopup() override { ++outOfSpace; }
    void ShowStorePopup() override { ++stores; }
    void DoDailyTaskIngameCombo(int combo) override { combos.push_back(combo); }
    void DoDailyTaskWinLevel() override { ++wins; }
    void ShowInterAds(const std::string&) override { ++interstitials; }
    bool CoversBoard() const override { return covered; }

    bool barsShown = true;
    bool bagHint = false;
    /// A popup is over the board.
    bool covered = false;
    std::string instructions;
    /// What the player was told that the granted boosters wait for.
    std::vector<std::string> waitsFor;
    std::vector<int> levelNotices;
    std::vector<int> combos;
    int outOfSpace = 0;
    int stores = 0;
    int wins = 0;
    int interstitials = 0;
};

/// The playing field without the screens, played by real input. As the HUD would, the fixture watches the score and
/// the pie, and leaves the board on "BackToMain".
class BoardTest : public PlayerTest, public Gestures {
protected:
    void SetUpWorld() override;

    static GameManager& Game() { return GameManager::Ins(); }
    void Enter();
    void Leave() { group.gameplayGroup->SetActive(false); }
    /// Runs until the board waits for the player, and gives the seconds that this took.
    double Settle();

    /// Enters if need be, past the tutorial and far from a level-up, and lays out the board and the tray. A tray slot
    /// is "" or a dish, or a pair: "PP----+G-----" side by side, "PP----/G-----" one above the other.
    void Arrange(std::string_view board, const std::vector<std::string>& tray = {"Y-----", "Y-----", "Y-----"});
    void Drop(int slot, Cell cell) { BoardPlay::Drop(*this, slot, cell); }
    void Pick(Cell cell) { Tap(BoardPlay::CellPoint(cell)); }

    static std::string Board() { return Snapshot(Game().Grid()).ToString(); }
    static std::string SavedBoard();
    /// A letter a slot: '-', 'g' for a gift, or the number of dishes.
    static std::string Tray();
    /// All but these cells, filled so that no two neighbours share a colour, and without pink.
    static std::string FullBoardBut(const std::vector<Cell>& free);
    static int TimesHeard(const std::string& sound);

    RecordingScreens* screens = nullptr;
    GameplayGroup group;
};

}  // namespace pelora

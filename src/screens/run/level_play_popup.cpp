/*
 * Lets the player choose boosters and starts the run. Each tile redraws itself from its stock,
 * toggles its choice on a tap, and sells a booster for coins when there are none left. The play
 * button collects the chosen stats, stores them and enters the run.
 */
#include "screens/run/level_play_popup.h"

#include <algorithm>

#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "screens/bag_boosters.h"
#include "screens/run/loading_popup.h"
#include "screens/shop/free_gifts.h"
#include "screens/shop/shop_popups.h"
#include "screens/watch_stat.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void LevelPlayBooster::OnCreate() {
    boosterUI.boosterBtn->onClick.Add(this, &LevelPlayBooster::OnBoosterBtnClick);
    boosterUI.buyWithCoinBtn->onClick.Add(this, &LevelPlayBooster::OnBuyWithCoinBtnClick);
}

void LevelPlayBooster::OnEnable() {
    UIStatAdsReward::OnLevelPlayBoostersCollected().Add(WhileEnabled(), [this] { UpdateBoosterUI(); });
    // The store that opens over this popup sells boosters too.
    WatchStat(*this, boosterUI.stat, [this] { UpdateBoosterUI(); });
}

// With a stock of 3 the tile shows either the amount or the chosen mark; with 0 it shows neither,
// only the buy button, although isChosen keeps its value.
void LevelPlayBooster::UpdateBoosterUI() const {
    const int count = StockOf(boosterUI.stat);
    boosterUI.boosterBtn->SetInteractable(count > 0);
    boosterUI.buyWithCoinBtn->GetNode().SetActive(count <= 0);
    boosterUI.textAmountGO->SetActive(count > 0 && !boosterUI.isChosen);
    boosterUI.chosenBG->SetActive(count > 0 && boosterUI.isChosen);
    boosterUI.boosterTextAmount->SetText(std::to_string(count));
}

void LevelPlayBooster::OnBoosterBtnClick() {
    boosterUI.isChosen = !boosterUI.isChosen;
    UpdateBoosterUI();
}

void LevelPlayBooster::OnBuyWithCoinBtnClick() const {
    // A balance of exactly kPrice is enough and leaves 0.
    if (Coin::Value() < kPrice) {
        StorePopup::Show();
        return;
    }
    // The coins and the booster that they buy, or neither.
    const SaveAtOnce together;
    Coin::AddValue(-kPrice, true);
    // The stat watch set up in OnEnable redraws the tile, so there is no call for it here.
    UserData::AddStat(boosterUI.stat, 1);
    UserProperty::Save();
}

void LevelPlayPopup::OnCreate() {
    Popup::OnCreate();
    continueBtn->onClick.Add(this, &LevelPlayPopup::OnPlayBtnClick);
    // The index counts from 0, so the first map is titled "Map 1".
    titleText->SetText(fmt::format("Map {}", UserProperty::CurrentMapIndex() + 1));
}

void LevelPlayPopup::OnPlayBtnClick() {
    // With no map at this index nothing is stored, and the popup stays open.
    if (!MapsConfig::Ins().GetMapByIndex(UserProperty::CurrentMapIndex())) {
        return Log::Info("Ambo - ALL MAPS COMPLETED!!!!!!!!!!!!");
    }
    std::vector<UserStatId> chosen;
    for (const Handle<LevelPlayBooster>& booster : levelPlayBoosters) {
        const BoosterUI& tile = booster->boosterUI;
        // Two chosen tiles with the same stat add it once, in the order of the tiles.
        if (tile.isChosen && std::ranges::count(chosen, tile.stat) == 0) chosen.push_back(tile.stat);
    }
    SelectBoosterLocalData::Ins().SaveSelectedBoosterInLevel(std::move(chosen));
    LoadingPopup::EnterRun();
    Hide();
}

}  // namespace pelora

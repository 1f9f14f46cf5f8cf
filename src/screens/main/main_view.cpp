/*
 * Answers the buttons of the main screen with a run, a popup or the shop page, and keeps its
 * background and map name right. MainView and UIMainView claim their instance in OnCreate, which
 * is how static calls such as ShowShop find them. The shop is a page of the pager and not a popup,
 * so the ways to it end in OnAddCoinBtnClick, which focuses its tab.
 */
#include "screens/main/main_view.h"

#include "board/flow/level_progress.h"
#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/game_configs.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "screens/instance_of.h"
#include "screens/main/main_page_handler.h"
#include "screens/run/level_play_popup.h"
#include "screens/run/loading_popup.h"
#include "screens/settings/setting_popup.h"
#include "screens/shop/shop_popups.h"
#include "screens/tasks/daily_task_views.h"
#include "screens/watch_stat.h"

namespace pelora {

Handle<MainView> MainView::Ins() {
    return InstanceOf<MainView>();
}

void MainView::OnCreate() {
    BaseView::OnCreate();
    ClaimInstance(*this);
    SetTabOverlay(UITabDefine::kHome);
}

void MainView::OnShow() {
    BaseView::OnShow();
    SoundManager::Ins().StopBGMusic();
}

// For a name other than these two both pictures are off, which uncovers the bakery behind them.
void MainView::SetTabOverlay(std::string_view tabName) const {
    ShopBG->GetNode().SetActive(tabName == UITabDefine::kShop);
    CollectionBG->GetNode().SetActive(tabName == UITabDefine::kCollection);
}

Handle<UIMainView> UIMainView::Instance() {
    return InstanceOf<UIMainView>();
}

void UIMainView::OnCreate() {
    ClaimInstance(*this);
    playBtn->onClick.Add(this, &UIMainView::OnPlayBtnClick);
    settingsBtn->onClick.Add(this, &UIMainView::OnSettingsBtnClick);
    dailyTaskBtn->onClick.Add(this, &UIMainView::OnDailyTaskBtnClick);
    specialOfferBtn->onClick.Add(this, &UIMainView::OnSpecialOfferBtnClick);
    starterPackBtn->onClick.Add(this, &UIMainView::OnStarterPackBtnClick);
    noAdsBtn->onClick.Add(this, &UIMainView::OnNoAdsBtnClick);
}

void UIMainView::ShowShop() {
    const Handle<UIMainView> view = Instance();
    // When the main screen is absent or inactive nothing happens, and open popups stay open.
    if (!view || !view->GetNode().ActiveInHierarchy()) return;
    Popups::Ins().HideAll();
    view->OnAddCoinBtnClick();
}

void UIMainView::OnPlayBtnClick() {
    if (UserProperty::IsGameOver() != 1) {
        LoadingPopup::EnterRun();
    } else if (!offering_.Running()) {
        // Keeping the routine lets the test above pass over further taps while it waits, so that
        // they do not start a second one.
        offering_ = OfferNewRun();
    }
}

// For a moment after a map has been completed, the next one is still to be set up.
Routine UIMainView::OfferNewRun() {
    co_await Until([] { return !GameManager::Ins().IsBusy(); });
    LevelPlayPopup::Show();
}

void UIMainView::OnSettingsBtnClick() const {
    SettingPopup::Show();
}

void UIMainView::OnDailyTaskBtnClick() const {
    DailyTaskPopup::Show();
}

void UIMainView::OnSpecialOfferBtnClick() const {
    SpecialOfferPopup::Show();
}

void UIMainView::OnStarterPackBtnClick() const {
    StarterPackPopup::Show();
}

void UIMainView::OnNoAdsBtnClick() const {
    RemoveAdsPopup::Show();
}

void UIMainView::OnAddCoinBtnClick() const {
    mainPageHandler->uiPage->FocusTab(UITabDefine::kShop);
}

void UIMapNameText::OnEnable() {
    WatchStat(*this, UserProperty::kCurrentMapIndex, [this] { ShowMapName(); });
}

void UIMapNameText::ShowMapName() const {
    const MapsConfig& maps = MapsConfig::Ins();
    const MapsData* map = maps.GetMapByIndex(LevelProgress::OnShow().index);
    // An index without a map, as may follow the last one, shows the name of the last map. The test
    // for an empty list guards back(), and with no maps at all the label is left alone.
    if (!map && !maps.Maps.empty()) map = &maps.Maps.back();
    if (map) mapNameText->SetText(map->name);
}

}  // namespace pelora

/*
 * Runs the ingame screen: it turns taps into booster use and popups, and stat changes into
 * level-ups, notices and toasts. OnCreate wires the buttons once, OnEnable subscribes to stats,
 * and OnShow clears what the last visit left behind. A score that reaches its target leads to
 * CompleteLevel. The bag, its overlay and its shelf move together through SetBagOpen, which gifts
 * also use. Requests that would cover the board wait in routines until no popup is up.
 */
#include "screens/ingame/ingame_view.h"

#include "analytics/tracking_manager.h"
#include "board/boosters/booster_controller.h"
#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/game_configs.h"
#include "board/state/game_defines.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/screens/messages.h"
#include "engine/tween/node_tweens.h"
#include "screens/collection/ui_collection.h"
#include "screens/gifts/ui_custom_pie_fillbar.h"
#include "screens/ingame/booster_counts.h"
#include "screens/ingame/custom_notification.h"
#include "screens/instance_of.h"
#include "screens/rewarded/reward_ads_custom.h"
#include "screens/screen_events.h"
#include "screens/settings/rating_popup.h"
#include "screens/settings/setting_popup.h"
#include "screens/shop/shop_popups.h"
#include "screens/tasks/daily_task_manager.h"
#include "screens/watch_stat.h"

namespace pelora {
namespace {

constexpr double kOverlaySeconds = 0.2;
constexpr float kClosedBagScale = 0.6f;
/// A player who has not rated the game is asked at every so many stages.
constexpr int kRatingInterval = 5;

std::string LevelMode() {
    return fmt::format("map_{}", UserProperty::CurrentMapIndex());
}

bool TargetReached() {
    // A target of 0 counts as none. Without the first test, a score of 0 would already reach it.
    return UserProperty::MaxScore() > 0 && UserProperty::Score() >= UserProperty::MaxScore();
}

}  // namespace

Handle<IngameView> IngameView::Ins() {
    return InstanceOf<IngameView>();
}

void IngameView::OnCreate() {
    BaseView::OnCreate();
    // Makes this view the one that Ins finds; the booster counts call it from there.
    ClaimInstance(*this);

    UnlessDragging(*addCoinBtn, [] { StorePopup::Show(); });
    UnlessDragging(*settingsBtn, [] { SettingPopup::Show(); });
    UnlessDragging(*collectionBtn, [] { CollectionPopup::Show(); });
    UnlessDragging(*boosterBagBtn, [this] { SetBagOpen(!boosterSwitcher_); });
    OverlayNode->GetNode().Require<Button>().onClick.Add(*this, [this] { SetBagOpen(false); });

    UnlessFreeAds(*boosterPipingBagBtn, [] { GameManager::Ins().UsePipingBagBooster(false); });
    UnlessFreeAds(*boosterBrushBtn, [] { GameManager::Ins().UseBrushBooster(false); });
    UnlessFreeAds(*boosterHammerBtn, [] { GameManager::Ins().UseHammerBooster(false); });
    UnlessFreeAds(*boosterX2, [this] { OnBoosterX2Click(); });
    // Shuffle carries no ad mark, so its click goes straight to the game.
    shuffleBtn->onClick.Add(*this, [] { GameManager::Ins().UseShuffleBooster(); });

    // These are heard while the view is hidden too: a map may end, and the view go, before an explanation does.
    GameEvents::On(ScreenEvents::kShowOnUseBoosterPopup).Add(*this, [this](auto&) { SetExplainingBooster(true); });
    GameEvents::On(ScreenEvents::kHideOnUseBoosterPopup).Add(*this, [this](auto&) { SetExplainingBooster(false); });
}

void IngameView::OnEnable() {
    WatchStat(*this, UserProperty::kScore, [this] { UpdateScoreUI(); });
    WatchStat(*this, UserProperty::kPie, [this] { UpdatePieUI(); });
    WatchStat(*this, UserProperty::kX2BoosterMode, [this] { CheckShowX2Popup(); });
    // The X2 mark depends on the mode and on the level, so a change of either repeats the check.
    OnStatChanged(*this, UserProperty::kLevel, [this] { CheckShowX2Popup(); });
    UserCollectionSaveData::Ins().OnSliceColorUpgrade.Add(
        WhileEnabled(),
        [this](const CollectionData& donut, ColorType color) { OnSliceUpgrade(donut.currentLevel, color); });
    FitField();
}

// The last visit may have ended in the middle of a notice or a gift.
void IngameView::OnShow() {
    BaseView::OnShow();
    SoundManager::Ins().StopBGMusic();
    SoundManager::Ins().PlayBGMusic(BGMDefine::kIngameMusic);
    ShowChosenBoosters();
    EndBoosterGift();
    levelUpNoti->SetActive(false);
}

void IngameView::FitField() {
    const Rect area = fieldArea->WorldRect();
    // The exchange remembers the new area and compares the old one, so the game hears of an area
    // only when it differs from the last.
    if (area != std::exchange(fittedArea_, area)) GameManager::Ins().SetScreenArea(area);
}

void IngameView::UnlessDragging(Button& button, std::function<void()> action) {
    // Asks at the moment of the click, so a tap made while a dish is being dragged does nothing.
    button.onClick.Add(*this, [action = std::move(action)] {
        if (!GameManager::Ins().IsDraggingDish()) action();
    });
}

// The button is left interactable: the ad covers it, and one that never starts or is left early must not disable it.
void IngameView::UnlessFreeAds(Button& button, std::function<void()> use) {
    button.onClick.Add(*this, [&button, use = std::move(use)] {
        if (!IfFreeAdsAvailable(button)) use();
    });
}

bool IngameView::IfFreeAdsAvailable(const Button& button) {
    auto* offer = button.GetNode().FindInChildren<RewardAdsCustom>();
    // An offer found takes the click, whether or not an ad then starts, and the booster is not
    // used.
    if (offer) offer->OnButtonClicked();
    return offer != nullptr;
}

void IngameView::SetActiveTopBottomBar(bool active) const {
    topBar->SetActive(active);
    bottomBar->SetActive(active);
    // The lesson card stands in for the bars: it is shown exactly when they are hidden.
    lessonCard->SetActive(!active);
}

// Hides only the top bar and the bag button. The rest of the bottom bar keeps its state, unlike in
// SetActiveTopBottomBar.
void IngameView::SetExplainingBooster(bool explaining) const {
    topBar->SetActive(!explaining);
    boosterBagBtn->GetNode().SetActive(!explaining);
}

void IngameView::UpdateScoreUI() const {
    // Returns before the flag is cleared, so IsLevelUp is reset only by a score below the target.
    if (TargetReached()) return CompleteLevel();
    GameManager::Ins().IsLevelUp = false;
}

void IngameView::ReportLevelStart() {
    TrackingManager::OnLevelStart(UserProperty::Level(), LevelMode(), 0);
}

// The level reached and the gift box that it owes are one write, within a turn the turn's own.
void IngameView::CompleteLevel() {
    GameManager& game = GameManager::Ins();
    if (!game.CanLevelUp()) return;
    const SaveTogether together;
    // The end is reported before SetLevel and the start after it, so finishing level 4 reports the
    // end of 4 and the start of 5.
    TrackingManager::OnLevelEnd(UserProperty::Level(), LevelMode(), 1, 0, true);
    const bool hasNewTarget = game.OnLevelUp();
    UserProperty::SetLevel(UserProperty::Level() + 1);
    ReportLevelStart();
    // One large gain can meet the next target too, and each further level then gets its own
    // reports and its own CanLevelUp check. Without a new target it stops here, however high the
    // score.
    if (hasNewTarget && TargetReached()) CompleteLevel();
}

void IngameView::UpdatePieUI() const {
    // The bar also brings its pie out at any later frame where the board is clear.
    if (pieProgressFillbar) pieProgressFillbar->ServePie();
}

void IngameView::CheckShowX2Popup() const {
    x2Popup->SetActive(UserProperty::X2BoosterMode() == 1 && UserProperty::Level() > 1);
}

void IngameView::OnBoosterX2Click() const {
    GameManager& game = GameManager::Ins();
    // Nothing is paid unless one is in stock, the mode is off and the game can take it. A second
    // tap while the mode is on therefore costs nothing.
    if (UserProperty::BoosterX2() <= 0 || UserProperty::X2BoosterMode() != 0 || !game.CanUseX2Booster()) return;
    UserProperty::SetBoosterX2(UserProperty::BoosterX2() - 1);
    game.UseX2Booster();
}

void IngameView::ActiveLevelUpIconNoti(int stage) {
    // The notice plays its animation on being enabled, so it is switched off and on again to
    // restart one still running. The scale of 0 keeps it from appearing at full size first.
    levelUpNoti->SetActive(false);
    levelUpNoti->SetLocalScale(0);
    levelUpText->SetText(std::to_string(stage));
    levelUpNoti->SetActive(true);
    // Stages 5, 10, 15 and so on ask. A request still waiting is kept and no second one is
    // started.
    if (stage > 0 && stage % kRatingInterval == 0 && !UserProperty::HasRated() && !ratingRequest_.Running())
        ratingRequest_ = AskForRatingAfterNotice();
}

// True only while a request is waiting and its popup could come now as far as popups and boosters
// go; the notice itself may still be up.
bool IngameView::RatingDue() const {
    return ratingRequest_.Running() && MayInterrupt();
}

bool IngameView::MayInterrupt() {
    if (Popups::Ins().VisibleCount() > 0) return false;
    // A booster armed stays so when its instructions are closed, and waits for its target: nothing comes between.
    const Handle<GameManager> game = GameManager::TryIns();
    // Without a game, or outside one, there is no booster to disturb and popups alone decide.
    return !game || !game->IsIngame || (!game->IsBoosterInProgress() && !game->boosters->BeginsOne());
}

// The popup would cover the notice of the new stage, so it comes once that has gone, over no other popup, and once
// the booster in hand has acted or been put away.
Routine IngameView::AskForRatingAfterNotice() {
    co_await Until([this] { return !levelUpNoti->ActiveSelf() && MayInterrupt(); });
    RatingPopup::Show();
}

// Tells of an upgrade in a toast with the old and the new score. It waits for popups to close, and
// then looks up the levels by number.
Routine IngameView::OnSliceUpgrade(int level, ColorType color) {
    co_await Until([] { return Popups::Ins().VisibleCount() == 0; });
    const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(color);
    // Level 3 is compared with level 2. If the color has no donut or either level is not
    // configured, no toast is shown.
    const DonutUpgradeLevel* before = donut ? donut->FindLevel(level - 1) : nullptr;
    const DonutUpgradeLevel* now = donut ? donut->FindLevel(level) : nullptr;
    if (!before || !now) co_return;
    notificationsManager->Add(
        {.title = donut->DonutName,
         .description = fmt::format("{} <sprite name=iconArrow> <color=#FFD90F> {}", before->NewScore, now->NewScore),
         .properties = {{CustomNotification::kIcon, now->UpgradeDonutSprite}}});
}

void IngameView::ShowChosenBoosters() const {
    bool any = false;
    for (const Handle<UICustomUserStat>& count : uiUserStats) {
        const bool chosen = SelectBoosterLocalData::Ins().ContainUserStatID(count->stat);
        count->GetNode().SetActive(chosen);
        any |= chosen;
    }
    // The hint and the boosters exclude each other. SetBagOpen reads the hint's state, so this
    // must have run before the bag is opened.
    emptyBagHint->SetActive(!any);
}

void IngameView::SetBagOpen(bool open, bool hideText) {
    boosterSwitcher_ = open;
    // The title asking for a choice is left out when there is nothing to choose from.
    SetActiveOverlayNode(open, hideText || emptyBagHint->ActiveSelf());
    SetActiveBoosterLayout(open);
}

void IngameView::SetActiveBoosterLayout(bool active) {
    // Taps are allowed or refused at once, not when the motion ends, so a closing shelf cannot be
    // tapped.
    boosterLayout->blocksRaycasts = active;
    // A motion under way is stopped first, or quick taps would leave two pulling the shelf in
    // opposite directions.
    bagMotion_.Kill();
    bagMotion_ = Sequence(*this)
                     .Join(TweenFade(*boosterLayout, active ? 1 : 0, kOverlaySeconds / 2))
                     .Join(TweenScale(boosterLayout->GetNode(), active ? 1 : kClosedBagScale, kOverlaySeconds)
                               .SetEase(Ease::OutBack));
}

void IngameView::SetActiveOverlayNode(bool active, bool hideText) {
    Node& overlay = OverlayNode->GetNode();
    OverlayNode->blocksRaycasts = active;
    overlayFade_.Kill();
    // When closing, the node is switched off only after the fade, so that the fade is seen.
    // Stopping the previous fade first keeps its ending from hiding an overlay that was just
    // reopened.
    overlayFade_ = TweenFade(*OverlayNode, active ? 1 : 0, kOverlaySeconds).OnComplete([&overlay, active] {
        overlay.SetActive(active);
    });
    if (!active) return;
    overlay.SetActive(true);
    // The first child is the title.
    overlay.Child(0).SetActive(!hideText);
}

void IngameView::SetBoosterBagHint(bool active) const {
    BoosterBagAnimator->SetEnabled(active);
    // The shake could be stopped halfway, so the icon is brought back to its starting pose.
    if (!active) BoosterBagAnimator->Rewind();
    BoosterBagUIParticleGO->SetActive(active);
}

void IngameView::InitUsingBooster() {
    SetBagOpen(false);
    DailyTaskManager::UseBoosterFlag();
}

// Opens the bag without its title and locks its boosters until EndBoosterGift. The two belong
// together: without the second call the buttons would stay locked.
void IngameView::BeginBoosterGift() {
    SetBagOpen(true, true);
    SetBoosterButtonsInteractable(false);
}

// A gift that was overtaken by another never arrives, so every count catches up here.
void IngameView::EndBoosterGift() {
    SetBagOpen(false);
    SetBoosterButtonsInteractable(true);
    for (const Handle<UICustomUserStat>& count : uiUserStats) count->ShowAmount();
}

// Covers the three boosters of the bag; shuffle and X2 are not affected by a gift.
void IngameView::SetBoosterButtonsInteractable(bool interactable) const {
    for (const Handle<Button>& button : {boosterPipingBagBtn, boosterBrushBtn, boosterHammerBtn}) {
        button->SetInteractable(interactable);
    }
}

}  // namespace pelora

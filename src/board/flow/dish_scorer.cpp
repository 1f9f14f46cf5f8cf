/*
 * Takes finished and empty dishes off their cells and pays for the finished ones.
 * HandleFullOrEmpty walks the grid and Clear decides each cell; a done dish goes on to
 * HandlePointsCalculation, which pays coins, raises the combo, then adds score and pie and may
 * drop a card. The combo is kept in UserProperty, so it carries over from pass to pass until one
 * finishes nothing. The tray has its own path, which skips all of this pay.
 */
#include "board/flow/dish_scorer.h"

#include "board/board_screens.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/collect_card_animation.h"
#include "board/effects/combo_text_animation.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/input/game_broker.h"
#include "board/rules/scoring.h"
#include "board/sound_manager.h"
#include "board/state/currencies.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "engine/data/random.h"

namespace pelora {
namespace {

constexpr std::array kMatchSounds{SFXDefine::kMatch1, SFXDefine::kMatch2, SFXDefine::kMatch3,
                                  SFXDefine::kMatch4, SFXDefine::kMatch5, SFXDefine::kMatch6};
constexpr float kComboScatter = 0.25f;
constexpr float kCardFlightSeconds = 0.5f;

void ShowCombo(int combo, Vec2 position) {
    // A combo of 1 has a sound but no text; from 7 on there is text but no match sound.
    if (combo >= 1 && combo <= std::ssize(kMatchSounds)) PlaySfx(kMatchSounds[combo - 1]);
    if (combo < 2) return;
    Node& text = GameManager::Ins().customObjPool->ComboTextPool->GetObject();
    text.Require<ComboTextAnimation>().SetComboText(combo);
    text.SetPosition(position + Vec2{0, Random::Ins().Float(-kComboScatter, kComboScatter)});
}

}  // namespace

// Scoring can complete the map, which starts to empty the board, so each cell is read only when its turn comes.
Tween DishScorer::HandleFullOrEmpty() {
    const Sequence animations(WhileEnabled());
    bool anyDone = false;
    // The |= runs Clear on every cell, where || would stop at the first finished dish.
    for (const MapGridObject* cell : GameManager::Ins().Grid().Tiles()) anyDone |= Clear(*cell, animations);

    if (anyDone) {
        BoardScreens::Ins().DoDailyTaskIngameCombo(UserProperty::Combo());
    } else {
        UserProperty::SetCombo(0);
    }
    Log::Info("Ambo - match count / combo: {} / {}", UserProperty::MatchCount(), UserProperty::Combo());
    return animations;
}

void DishScorer::HandleFullOrEmptyAfterAutoComplete(MapGridObject& cell) {
    Clear(cell, Sequence(WhileEnabled()));
}

bool DishScorer::Clear(const MapGridObject& cell, const Sequence& animations) {
    PlacedDishController* dish = cell.GetPlacedDishController();
    if (!dish || dish->Slots().IsInPlay()) return false;
    const bool done = dish->IsDone();
    // Leaving comes before scoring, which takes a snapshot of the grid for the card draw and can
    // start the clearing of the whole board.
    dish->LeaveCell();
    animations.Join(done ? dish->DoneDish() : dish->ClearDish());
    if (done) HandlePointsCalculation(*dish);
    return done;
}

void DishScorer::HandleFullOrEmptyPlayerTray(MapGridObject& cell) const {
    PlayerPlacedDishController* piece = cell.GetPlayerDishController();
    if (!piece) return;
    cell.ClearPlacedObject();
    piece->SetWarning(false);
    // The piece outlives this call by delayBeforeDestroy, and its collider must not be hit
    // meanwhile.
    piece->boxCollider->SetEnabled(false);
    for (const auto& dish : piece->dishControllers) dish->DoneDish();
    piece->GetNode().DestroyAfter(delayBeforeDestroy);
}

void DishScorer::HandlePointsCalculation(const PlacedDishController& dish) {
    // The first slot stands for the whole dish. A colour that no donut has earns no coins or
    // score, but pie and card still follow.
    const ColorType color = dish.Slots()[0];
    for (const DonutsData& donut : DonutsConfig::Ins().DonutsList) {
        if (donut.SliceColorType == color) Pay(donut, dish.GetNode().Position());
    }
    if (const int pie = PiePoints(UserProperty::Level())) UserProperty::SetPie(SaturatedSum(UserProperty::Pie(), pie));
    DropCard();
    haptic->Play();
}

void DishScorer::Pay(const DonutsData& donut, Vec2 position) {
    const int level = UserCollectionSaveData::Ins().LevelOf(donut);
    // A level without a record pays no coins, yet combo and score still count.
    if (const DonutUpgradeLevel* record = donut.FindLevel(level)) Coin::AddValue(record->CoinOnComplete, true);
    PlaySfx(SFXDefine::kCoin);

    UserProperty::SetMatchCount(SaturatedSum(UserProperty::MatchCount(), 1));
    // Raised before the points are worked out, so the first dish after a reset scores with a combo
    // of 1, not 0.
    const int combo = SaturatedSum(UserProperty::Combo(), 1);
    UserProperty::SetCombo(combo);
    ShowCombo(combo, position);

    const int points = DishPoints(donut.BaseScore, level, combo, UserProperty::X2BoosterMode() == 1);
    UserProperty::SetScore(SaturatedSum(UserProperty::Score(), points));
    PlaySfx(SFXDefine::kBarFill);
}

void DishScorer::DropCard() {
    const std::optional<ColorType> color = DrawCard(Snapshot(GameManager::Ins().Grid()), GameRandom());
    if (!color) return;
    // Stored before the flight, so the card counts even when there is no animation to show it.
    UserCollectionSaveData::Ins().AddCard(*color, 1);
    if (CollectCardAnimation* flight = BoardScreens::Ins().CollectCardAnim()) {
        flight->SetStatCardIcon(*color);
        flight->FlyToTarget(kCardFlightSeconds);
    }
}

void DishScorer::HandleX2BoosterPerDishPlaced() {
    if (UserProperty::X2BoosterMode() != 1) return;
    // A counter of 1 drops to 0 and ends the doubling in this same call.
    UserProperty::SetX2BoosterCounter(UserProperty::X2BoosterCounter() - 1);
    if (UserProperty::X2BoosterCounter() <= 0) EndDoubling();
}

void DishScorer::EndDoubling() {
    UserProperty::Set(UserProperty::kX2BoosterCounter, UserProperty::InitialValue(UserProperty::kX2BoosterCounter));
    UserProperty::SetX2BoosterMode(0);
}

}  // namespace pelora

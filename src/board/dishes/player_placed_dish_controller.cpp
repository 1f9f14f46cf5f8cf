/*
 * Carries a tray piece from the press that lifts it to its landing on the board or its flight back
 * to the tray. `pointer_` doubles as the sign that the piece is held: OnBeginDrag sets it, OnDrag
 * moves it, OnUpdate pulls the node after it and lights the cells below, and LetGo clears it. The
 * tray cell can lose the piece in mid-drag, so InTray is asked again at each stage. OnEndDrag
 * works out the cells afresh and either hands the piece to the sorter or sends it home.
 */
#include "board/dishes/player_placed_dish_controller.h"

#include <algorithm>

#include "board/board_look.h"
#include "board/boosters/booster_controller.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/flow/slice_sorter.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/input/drag_router.h"
#include "board/rules/booster_rules.h"
#include "board/sound_manager.h"
#include "board/state/user_board_save_data.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr float kHeldScale = 1.08f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kPieceNapkinSeconds = 0.3f;
constexpr float kWarningSeconds = 1;
/// A held piece leans into its movement by so many degrees for each unit that it lags behind.
constexpr float kLean = 5;
// In degrees. With `kLean` at 5 it is reached when the piece lags two units sideways.
constexpr float kMaxLean = 10;

}  // namespace

std::vector<DishSlots> PlayerPlacedDishController::Slots() const {
    std::vector<DishSlots> slots;
    for (const auto& dish : dishControllers) {
        // A dish that is gone is skipped, so the result can be shorter than `dishControllers` and
        // its indices need not match.
        if (dish) slots.push_back(dish->Slots());
    }
    return slots;
}

std::vector<MapSlotData> PlayerPlacedDishController::GetMapSlotData() const {
    std::vector<MapSlotData> stored;
    for (const DishSlots& dish : Slots()) stored.push_back(MapSlotData::Of(dish));
    return stored;
}

bool PlayerPlacedDishController::InTray() const {
    // Drop leaves `playerMapGridObject` set, so the pointer alone proves nothing and the cell's
    // own answer decides.
    return playerMapGridObject && playerMapGridObject->GetPlayerDishController() == this;
}

// Offsets are from the middle of the piece, with y upwards. With a gap of 2.9 a horizontal pair
// lies at x -1.45 and 1.45, and a vertical one at y 1.45 and -1.45.
Vec2 PlayerPlacedDishController::DishOffset(int index, float gap) const {
    if (IsSingle()) return {};
    const Vec2 first = IsHorizontal() ? Vec2{-gap / 2, 0} : Vec2{0, gap / 2};
    return index == 0 ? first : -first;
}

Vec2 PlayerPlacedDishController::HeldOffset(int index) const {
    return DishOffset(index, kCellSize) + Vec2{0, offsetY};
}

void PlayerPlacedDishController::Arrange(float gap, float scale, float seconds) const {
    // Earlier tweens of the body and the dishes go first, or a quick pick-up and return would
    // leave two of them pulling at the same node.
    KillTweens(*body);
    TweenScale(*body, scale, seconds).SetEase(Ease::OutBack);
    TweenRotate(*body, 0, seconds);
    for (int index = 0; const auto& dish : dishControllers) {
        KillTweens(dish->GetNode());
        TweenMove(dish->GetNode(), DishOffset(index++, gap), seconds, Space::Local);
    }
}

void PlayerPlacedDishController::ResetInitDishPosition(float seconds) const {
    Arrange(spacing, restScale, seconds);
}

void PlayerPlacedDishController::SetupInitPosition() const {
    Arrange(GameManager::Ins().field->boardMap.CellSize, kHeldScale, durationAnimationResetPos);
}

void PlayerPlacedDishController::FadeSpace(float alpha) const {
    if (!spaceSprite) return;
    KillTweens(*spaceSprite);
    TweenFade(*spaceSprite, alpha, kPieceNapkinSeconds);
}

void PlayerPlacedDishController::OnBeginDrag(Vec2 position) {
    GameManager& game = GameManager::Ins();
    // Both refusals come before `pointer_` is set, so the OnDrag, OnUpdate and OnEndDrag calls of
    // a refused drag stop at their first check.
    if (!InTray()) return;
    if (!game.boosters->AllowsPickUp()) return game.boosters->RemindTarget();
    game.input->draggedPiece = this;
    // Stays in screen coordinates for the comparison in OnEndDrag, while `pointer_` is in world
    // units.
    pressedAt_ = position;
    pointer_ = game.field->camera->ScreenToWorld(position);

    // A piece caught on its way home would otherwise be drawn back to the tray against OnUpdate,
    // and its dishes lowered while it is held.
    moveOffsetTween_.Kill();
    SetupInitPosition();
    DoHideSpace();
    for (const auto& dish : dishControllers) {
        dish->DoHideDish();
        dish->SetRaised(true);
    }
    trailParticle->Play();
    PlaySfx(SFXDefine::kPick);
}

void PlayerPlacedDishController::OnDrag(Vec2 position) {
    if (pointer_) pointer_ = GameManager::Ins().field->camera->ScreenToWorld(position);
}

// A piece that the shuffle, a tray booster or the level has ended leaves the player's hand at once.
void PlayerPlacedDishController::OnUpdate() {
    if (!pointer_) return;
    if (!InTray()) return LetGo();
    Node& node = GetNode();
    const Vec2 lag = *pointer_ + Vec2{0, offsetY} - node.Position();
    // The exponent makes the pace independent of the frame rate: after `smoothTime` about 95% of
    // the lag is gone. At 0.1 and 60 frames a second, one frame covers 1 - e^-0.5, or 39%.
    const float share = 1 - std::exp(-3 * Time::Delta() / smoothTime);
    node.SetPosition(node.Position() + lag * share);
    // The body leans and the node does not, so the position that DropCells reads is unaffected. A
    // pointer one unit to the right asks for -5 degrees.
    body->SetLocalRotation(Lerp(body->LocalRotation(), std::clamp(-lag.x * kLean, -kMaxLean, kMaxLean), share));
    GameManager::Ins().field->gridPrefabVisual->Highlight(DropCells());
}

// The piece's swell and lean are left out, so that a pair's dishes are always over neighbouring cells.
MapCells PlayerPlacedDishController::DropCells() const {
    const GameManager& game = GameManager::Ins();
    if (!InTray() || !game.IsPlaying() || game.IsMovingSlices() || !game.boosters->AllowsDrop()) return {};
    // The first dish picks the cell and PieceCells derives the rest from the type, so a pair
    // cannot be rounded to cells that lie apart.
    const Vec2 firstDish = GetNode().Position() + DishOffset(0, kCellSize);
    const std::vector<Cell> cells = PieceCells(dishType, game.Grid().GetXY(firstDish));
    return CanDrop(Snapshot(game.Grid()), cells) ? game.Grid().Tiles(cells) : MapCells{};
}

// One that has ended in this frame is let go where it is, with no slot to go back to.
void PlayerPlacedDishController::OnEndDrag(Vec2 position) {
    if (!pointer_) return;
    // A pointer that is taken away ends where it began, with the piece still out over the board.
    const MapCells cells = position == pressedAt_ ? MapCells{} : DropCells();
    // Must come before Drop, whose SetWarning call is ignored while a piece is being dragged.
    LetGo();
    if (!cells.empty()) {
        Drop(cells);
    } else if (InTray()) {
        ResetPosition();
    }
    GameManager::Ins().InitWarning();
}

void PlayerPlacedDishController::LetGo() {
    pointer_.reset();
    GameManager& game = GameManager::Ins();
    game.input->draggedPiece = nullptr;
    game.field->gridPrefabVisual->Highlight({});
    trailParticle->Stop();
}

void PlayerPlacedDishController::Drop(const MapCells& cells) {
    PlaySfx(SFXDefine::kPlaceNew);
    SetWarning(false);
    playerMapGridObject->ClearPlacedObject();
    // The piece is no longer the player's, so it must not catch another press on its way to the
    // cells.
    boxCollider->SetEnabled(false);
    GameManager::Ins().sorter->Place(*this, cells);
}

void PlayerPlacedDishController::ResetPosition() {
    moveOffsetTween_ = TweenMove(GetNode(), playerMapGridObject->Center(), kReturnSeconds).OnComplete([this] {
        for (const auto& dish : dishControllers) dish->SetRaised(false);
    });
    ResetInitDishPosition(durationAnimationResetPos);
    DoShowSpace();
    if (IsSingle()) dishControllers.front()->DoShowDish();
}

void PlayerPlacedDishController::SetWarning(bool status) {
    GameManager& game = GameManager::Ins();
    // A repeated status changes nothing, so a blush that is under way does not start over.
    if (game.IsDraggingDish() || status == IsWarning()) return;
    // The blush leaves the opacity alone, which belongs to the fades.
    const auto blush = [this](float amount) {
        if (spaceSprite) spaceSprite->color = Lerp(kWhite, warningColor, amount).WithAlpha(spaceSprite->color.a);
    };
    if (status) {
        Log::Info("Ambo - WARNING");
        warningTween_ = TweenValue(*this, 0.0f, 1.0f, kWarningSeconds, blush).SetLoops(Tween::kForever, Loop::Yoyo);
    } else {
        // The tween stops wherever it is, so the colour is put back by hand. It also has to end
        // before the bag's hint is worked out below, since IsWarning reads it.
        warningTween_.Kill();
        blush(0);
    }
    // The bag's hint serves every piece in the tray, so it stays on while another one still has no room.
    const auto warns = [](const Handle<PlayerPlacedDishController>& piece) { return piece->IsWarning(); };
    game.SetBoosterBagAnimator(status || std::ranges::any_of(game.field->PlayerDishes(), warns));
}

void PlayerPlacedDishController::AutoCompletePlayerDish() const {
    // The colour is counted over the whole piece. In a pair with two pink and one brown slice on
    // one dish and two brown on the other, brown leads by three to two and both dishes become
    // brown.
    const std::optional<ColorType> color = MostCommonColor(Slots());
    if (!color) return;
    for (const auto& dish : dishControllers) dish->SetData(DishSlots::Whole(*color));
}

void PlayerPlacedDishController::DestroySelf() {
    SetWarning(false);
    GetNode().Destroy();
}

void PlayerPlacedDishController::OnClick(Vec2) {
    GameManager::Ins().boosters->PickPiece(*playerMapGridObject);
}

}  // namespace pelora

/*
 * Builds the whole gameplay scene in code, as one inactive group: the manager with its helper
 * components, the camera, the board, the tray, the object pool and the input catcher. The manager
 * comes first, because it brings the `PlayingField` whose grids place the board and whose handles
 * the later steps fill in. Activating the group is left to the caller, and that starts a level.
 */
#include "board/gameplay_layout.h"

#include "board/board_look.h"
#include "board/boosters/booster_animation_manager.h"
#include "board/boosters/booster_controller.h"
#include "board/boosters/booster_dish_interaction.h"
#include "board/boosters/booster_pinwheel.h"
#include "board/dishes/dish_layout.h"
#include "board/dishes/dish_spawner.h"
#include "board/effects/effects_layout.h"
#include "board/flow/afk_timer.h"
#include "board/flow/board_tutorial.h"
#include "board/flow/dish_scorer.h"
#include "board/flow/level_progress.h"
#include "board/flow/slice_sorter.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/input/drag_router.h"
#include "board/input/game_broker.h"
#include "board/input/ui_input_handler.h"
#include "board/state/game_configs.h"
#include "engine/graphics/canvas.h"

namespace pelora {
namespace {

constexpr Vec2 kBoardCenter{0, 2};
constexpr Vec2 kBoardSize = Vec2{GridShape{}.width, GridShape{}.height} * kCellSize;
constexpr float kBoardRim = 0.75f;
constexpr Vec2 kTrayCenter{0, -10.05f};
constexpr Vec2 kTraySize{16.2f, 5.1f};
constexpr float kTraySlotPitch = 5.2f;
/// The pictures' outermost margin is only shadow, and need not be kept clear.
constexpr float kShadowMargin = 0.2f;

/// What the HUD above, and the booster bar and a banner below, leave of the screen.
constexpr Rect kUsualScreenArea{{0, 320}, {kScreenSize.x, kScreenSize.y - 260}};

// A cell starts unmarked and deaf to clicks: the highlight is switched off, while the flash stays
// enabled at zero alpha, so that fading its colour is enough to show it.
void BuildCell(Node& node) {
    node.SetLayer(kClickLayer);
    node.Add<SpriteRenderer>("board/cell", DrawOrder::kCell);
    auto& flash = node.Add<TileFlash>();
    flash.highlightSprite = AddSprite(node, "Highlight", "board/cell_highlight", DrawOrder::kCellMark);
    flash.highlightSprite->SetEnabled(false);
    flash.flashSprite = AddSprite(node, "Flash", "board/cell_flash", DrawOrder::kCellMark);
    flash.flashSprite->color.a = 0;

    auto& collider = node.Add<BoxCollider>(Vec2(kCellSize));
    collider.priority = 1;
    // `TileClick` gets this same collider below, and the cell takes no click until it is enabled.
    collider.SetEnabled(false);
    node.Add<TileClick>().tileCollider = collider;
}

Node& AddBoard(Node& group, PlayingField& field) {
    Node& board = group.AddChild("gridBoard");
    // Measured from the grid itself, so that the pan stays under the cells wherever the grid was
    // placed.
    const Vec2 center = field.grid.GetWorldPosition({}) + field.grid.GetGridCenterPoint();
    SpriteRenderer& pan = AddSprite(board, "Pan", "board/tray", DrawOrder::kFurniture, center);
    // The rim goes round all four sides, so the pan is 1.5 wider and 1.5 higher than the cells.
    pan.size = kBoardSize + 2 * kBoardRim;
    field.centerPoint = pan.GetNode();
    field.gridPrefabVisual = board.AddChild("Cells").Add<GridPrefabVisual>();
    field.gridPrefabVisual->pfGridPrefabVisualNode = {"Cell", BuildCell};
    field.gridPrefabVisual->Setup(field.grid);
    // `SliceSorter::Land` moves each dropped dish under this node, out of the piece that carried
    // it.
    field.gridParentTransform = board.AddChild("Dishes");
    if (GameConfig::Ins().ShowGridDebug) ShowGridDebug(field.grid, board);
    return board;
}

Node& AddTray(Node& group, PlayingField& field) {
    Node& tray = group.AddChild("playerTray");
    AddSprite(tray, "ServingBoard", "board/serving_board", DrawOrder::kFurniture, kTrayCenter - Vec2{0, 0.1f}).size =
        kTraySize;
    field.playerTrayParentTransform = tray.AddChild("Pieces");
    if (GameConfig::Ins().ShowGridDebug) ShowGridDebug(field.playerTrayGrid, tray);
    return tray;
}

void AddCamera(Node& group, PlayingField& field) {
    field.camera = group.AddChild("GameplayCamera").Add<Camera>();
    field.camera->background = Color::Hex(0x2B1608);
    // A child of the camera's node, so that the counter moves along with the view.
    field.background = AddSprite(field.camera->GetNode(), "BG", "board/counter", DrawOrder::kCounter);
    // What the camera has to keep in view, from the tray's lower left corner to the board's upper
    // right. The tray sets the width, from -8.1 to 8.1. The lower edge is -10.05 - 2.55 + 0.2 =
    // -12.4, and the upper one lies 2.55 above half the board's height.
    field.extent = {kTrayCenter - kTraySize / 2.0f + Vec2{0, kShadowMargin},
                    {kTraySize.x / 2, kBoardCenter.y + kBoardSize.y / 2 + kBoardRim - kShadowMargin}};
    // A starting value, which `GameManager::SetScreenArea` replaces. The camera is fitted to it at
    // every level start.
    field.screenArea = kUsualScreenArea;
}

UIInputHandler& AddInputCatcher(Node& group) {
    Node& catcher = group.AddChild("UIInputHandler");
    catcher.Add<Canvas>(-1);
    catcher.Add<HitArea>();
    return catcher.Add<UIInputHandler>();
}

GameManager& AddGameManager(Node& node) {
    // The constructor makes the first manager the instance, so `GameManager::Ins` finds it from
    // here on, though the group is still inactive.
    auto& game = node.Add<GameManager>();
    const Vec2 firstSlot = kTrayCenter - Vec2{kTraySlotPitch, 0};
    // Both grids are given by their lower left corner, hence half the board and half a cell are
    // taken off the centres. The last argument is the gap between tray cells: a cell and a gap
    // together make the pitch of 5.2, which puts the first slot's centre at x = -5.2 and the next
    // at 0.
    game.field =
        node.Add<PlayingField>(kBoardCenter - kBoardSize / 2.0f, firstSlot - kCellSize / 2, kTraySlotPitch - kCellSize);
    game.spawner = node.Add<DishSpawner>();
    game.spawner->dishSO.dishPrefab = DishTemplate();
    game.input = node.Add<DragRouter>();
    game.sorter = node.Add<SliceSorter>();
    game.scorer = node.Add<DishScorer>();
    game.scorer->haptic = node.Add<NotifyHaptic>(VibrateKey::DoVibrate);
    game.progress = node.Add<LevelProgress>();
    game.boosters = node.Add<BoosterController>();
    game.boosterAnimationManager = node.Add<BoosterAnimationManager>();
    game.dishInteraction = node.Add<BoosterDishInteraction>();
    game.pinwheelBooster = node.Add<BoosterPinwheel>();
    game.tutorial = node.Add<BoardTutorial>();
    game.AfkTimer = node.Add<AFKTimer>();
    // After the manager, so that it never takes the last level of a completed map for a checkpoint of the next.
    node.Add<CheckpointHandler>();

    using enum ColorType;
    // `GameManager` deals from authored lists when `CustomStartPots` is set, asking for number 1
    // at a level start and number 2 at a refill.
    game.spawner->customSpawnDishList = {
        {0, {Yellow, Yellow, Brown}}, {1, {Yellow, Yellow, Yellow}}, {2, {Yellow, Brown}}};
    game.spawner->customSpawnDishList2 = {{0, {Brown, Brown}}, {1, {Green, Green, Green}}, {2, {Brown, Green, Green}}};
    return game;
}

}  // namespace

GameplayGroup BuildGameplayGroup(Node& parent, GameplayPickups pickups) {
    Node& group = parent.AddChild("gameplayGroup");
    // Inactive before the manager is added, since its `OnCreate` and `OnEnable` follow handles
    // that are set further down, `customObjPool` last of all.
    group.SetActive(false);

    GameManager& game = AddGameManager(group.AddChild("GameManager"));
    PlayingField& field = *game.field;
    AddCamera(group, field);
    Node& board = AddBoard(group, field);
    Node& tray = AddTray(group, field);
    game.customObjPool = AddObjectPool(group, std::move(pickups));
    game.input->Listen(AddInputCatcher(group));
    return {group, tray, board, field.background};
}

}  // namespace pelora

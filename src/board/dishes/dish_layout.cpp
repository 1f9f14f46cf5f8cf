/*
 * Builds the node trees of a board dish and of a tray piece, and hands them out as templates that
 * run the building code on a node. A piece is a body that holds dishes made from the same template
 * as those on the board, under one collider of its own. Inside a dish, one turning node carries
 * the slots; the slices come later, from the prefab set here, when the dish is given its colours.
 */
#include "board/dishes/dish_layout.h"

#include "board/board_look.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/small_motions.h"
#include "engine/graphics/camera.h"

namespace pelora {
namespace {

/// From the donut's centre, on which its picture is centred, to the middle of a slice.
constexpr float kSliceRadius = 49.0f / 64;
constexpr float kSlicePictureSize = 160.0f / 64;
constexpr float kNapkinSize = 3.35f;
constexpr float kVerticalPairScale = 0.66f;

void BuildSlice(Node& node) {
    auto& sprite = node.Add<SpriteRenderer>(Sprite(), DrawOrder::kSlice);
    // Moves the pivot from the donut's centre to the middle of the slice, so that the node stands
    // where the slice is seen: 49/64 over 160/64 is about 0.31 of the picture's height.
    sprite.pivot.y += kSliceRadius / kSlicePictureSize;
    node.Add<DonutSliceController>().sliceSprite = sprite;
}

SpriteRenderer& AddNapkin(Node& parent, Vec2 size) {
    SpriteRenderer& napkin = AddSprite(parent, "Napkin", "board/napkin", DrawOrder::kNapkin);
    napkin.size = size;
    return napkin;
}

void BuildDish(Node& node) {
    node.SetLayer(kClickLayer);
    auto& dish = node.Add<PlacedDishController>();
    dish.boxCollider = node.Add<BoxCollider>(Vec2(kCellSize));
    dish.DonutSliceControllerPrefab = {"Slice", BuildSlice};
    dish.dishSprite = AddNapkin(node, Vec2(kNapkinSize));
    dish.dishSprite->color.a = 0;
    dish.plateSprite = AddSprite(node, "Plate", "board/dish", DrawOrder::kPlate);
    dish.shadowSprite = AddSprite(node, "Glow", {}, DrawOrder::kGlow);

    dish.rootRotation = node.AddChild("Slices");
    // Slots and slices share this parent, so turning it carries them together. The slots must
    // exist before the group arranges them; slices added later copy the pose of a slot instead.
    for (Handle<Node>& point : dish.donutSlicePlacePoint) point = dish.rootRotation->AddChild("Slot");
    CircleGroup{.radius = kSliceRadius, .isRotation = true}.Arrange(*dish.rootRotation);
}

ParticleStyle TrailStyle(Vec2 area) {
    return {.sprites = {"fx/sparkle"},
            .colors = {kWhite, Color::Hex(0xFFE9A0)},
            .rate = 22,
            .loop = true,
            .area = area * Camera::kUnitSize,
            .lifetime = {0.3f, 0.55f},
            .speed = {30, 110},
            .scale = {0.25f, 0.5f},
            .endScale = 0.2f,
            .fadeIn = 0.2f};
}

void BuildPiece(Node& node, PlayerDishType type) {
    node.SetLayer(kDragLayer);
    auto& piece = node.Add<PlayerPlacedDishController>();
    piece.dishType = type;
    // The smaller scale goes on the body, because the spawner animates the scale of the piece's
    // own node from 0 to 1.
    piece.restScale = type == PlayerDishType::Vertical ? kVerticalPairScale : 1;
    piece.body = node.AddChild("Body");
    piece.body->SetLocalScale(piece.restScale);

    Vec2 size(kNapkinSize);
    // A pair shares one napkin, longer by the spacing along the axis on which its dishes lie. The
    // trail below covers the same area.
    if (!piece.IsSingle()) {
        size[piece.IsHorizontal() ? 0 : 1] += piece.spacing;
        piece.spaceSprite = AddNapkin(*piece.body, size);
    }
    for (int i = 0; i < DishCount(type); ++i) {
        auto& dish = Instantiate(DishTemplate(), *piece.body).Require<PlacedDishController>();
        // Otherwise the dish could take input meant for the collider of the whole piece.
        dish.boxCollider->SetEnabled(false);
        piece.dishControllers.emplace_back(dish);
    }
    piece.ResetInitDishPosition(0);

    // Anywhere in its part of the tray picks it up.
    piece.boxCollider = node.Add<BoxCollider>(Vec2{piece.IsHorizontal() ? 6.2f : 4.4f, 4.6f});
    piece.trailParticle = node.Add<ParticleEmitter>(TrailStyle(size), DrawOrder::kEffect);
    piece.trailParticle->playOnEnable = false;
}

}  // namespace

Template DishTemplate() {
    return {"Dish", BuildDish};
}

Template PieceTemplate(PlayerDishType type) {
    return {"Piece", [type](Node& node) { BuildPiece(node, type); }};
}

}  // namespace pelora

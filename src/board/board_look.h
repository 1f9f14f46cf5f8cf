#pragma once

#include "board/rules/color_type.h"
#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/graphics/sprite_renderer.h"

namespace pelora {

/// The edge of a cell, in world units. The art and the tools' paths are made for it.
inline constexpr float kCellSize = 3;

/// What is drawn over what on the playing field.
namespace DrawOrder {
inline constexpr int kCounter = -10;
inline constexpr int kFurniture = -5;
inline constexpr int kCell = -4;
inline constexpr int kCellMark = -3;
inline constexpr int kNapkin = 0;
inline constexpr int kPlate = 2;
inline constexpr int kGlow = 3;
inline constexpr int kSlice = 4;
inline constexpr int kFlyingSlice = 6;
/// A tool that slides under a raised dish.
inline constexpr int kScoop = 8;
/// Added to the orders of a dish that is held or thrown.
inline constexpr int kRaised = 10;
inline constexpr int kTool = 20;
inline constexpr int kEffect = 25;
inline constexpr int kText = 30;
inline constexpr int kHand = 35;
}  // namespace DrawOrder

/// The colour of a glaze, for the effects that go with it.
constexpr Color GlazeColor(ColorType color) {
    switch (color) {
        case ColorType::Pink: return Color::Hex(0xFF7FB0);
        case ColorType::Brown: return Color::Hex(0xB9744A);
        case ColorType::Green: return Color::Hex(0x8FD13F);
        case ColorType::Purple: return Color::Hex(0xB285FF);
        case ColorType::Yellow: return Color::Hex(0xFFD447);
        case ColorType::Mint: return Color::Hex(0x5FE3DC);
        case ColorType::None: break;
    }
    return kWhite;
}

/// A new child that shows a picture.
inline SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, int order, Vec2 position = {}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    return node.Add<SpriteRenderer>(std::move(sprite), order);
}

}  // namespace pelora

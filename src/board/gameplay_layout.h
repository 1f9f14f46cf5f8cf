#pragma once

#include "engine/core/template.h"
#include "engine/graphics/sprite_renderer.h"

namespace pelora {

/// The two pooled objects whose behaviour belongs to the screens. Each is built in world units, and answers taps
/// through an `ICustomDragHandler` on its root. The gift box's is a `TrayGift`.
struct GameplayPickups {
    /// Without one, a box that cannot be opened.
    Template giftBox;
    /// Without one, a pie that only wanders.
    Template pie;
};

/// The nodes that the screens switch while a booster is explained.
struct GameplayGroup {
    Handle<Node> gameplayGroup;
    Handle<Node> playerTray;
    Handle<Node> gridBoard;
    /// The counter. As it fades, the scene darkens.
    Handle<SpriteRenderer> BG;
};

/// Builds the playing field, with its camera, input catcher and `GameManager`, as an inactive child of `parent`,
/// which is not under a canvas. Activating the group starts a level, and deactivating it tears the level down.
/// `GameManager::Ins` works from here on. The input catcher lies behind every canvas of order 0 and above.
GameplayGroup BuildGameplayGroup(Node& parent, GameplayPickups pickups = {});

/// Gives a pickup its picture, and the collider by which it is tapped.
SpriteRenderer& AddGiftBoxLook(Node& node);
/// Also adds the pie's `RandomMovement`.
SpriteRenderer& AddPieLook(Node& node);

}  // namespace pelora

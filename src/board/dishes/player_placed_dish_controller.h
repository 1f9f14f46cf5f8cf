#pragma once

#include <optional>
#include <vector>

#include "board/grid/map.h"
#include "board/rules/placement.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/tween/tween.h"

namespace pelora {

struct MapSlotData;

/// A piece in the tray: one dish or a pair, which the player drags onto the board.
class PlayerPlacedDishController : public Component, public ICustomDragHandler {
public:
    PlayerDishType dishType = PlayerDishType::Single;
    /// Left then right, or top then bottom.
    Dishes dishControllers;
    /// Carries the dishes. In the tray it has `restScale`, so that a tall pair fits.
    Handle<Node> body;
    float restScale = 1;
    /// Between a pair's centres at rest. A held pair is one cell apart.
    float spacing = 2.9f;
    /// How far above the pointer it is held.
    float offsetY = 0.5f;
    /// About how long it takes to catch up with the pointer.
    float smoothTime = 0.1f;
    float durationAnimationResetPos = 0.15f;
    Handle<ParticleEmitter> trailParticle;
    /// The napkin under a pair, which blushes while the pair fits nowhere.
    Handle<SpriteRenderer> spaceSprite;
    Color warningColor = Color::Hex(0xFF4B4B);
    Handle<Collider> boxCollider;
    MapGridObject* playerMapGridObject = nullptr;

    bool IsSingle() const { return dishType == PlayerDishType::Single; }
    bool IsHorizontal() const { return dishType == PlayerDishType::Horizontal; }
    bool IsWarning() const { return warningTween_.Active(); }
    /// Its tray cell still holds it. Once the piece has left for the board, or has ended with the shuffle, a tray
    /// booster or the level, it is not the player's to lift or drop, even if it is still on show.
    bool InTray() const;
    std::vector<DishSlots> Slots() const;
    std::vector<MapSlotData> GetMapSlotData() const;

    /// Where dish `index` lies from the pointer while the piece is held, in world units.
    Vec2 HeldOffset(int index) const;
    /// Puts the dishes where they lie in the tray, in so many seconds.
    void ResetInitDishPosition(float seconds) const;

    /// Ignored while any piece is held.
    void SetWarning(bool status);
    /// Makes every dish a whole donut of the colour that the piece has most of.
    void AutoCompletePlayerDish() const;
    void DestroySelf();

    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void OnClick(Vec2 position) override;
    void OnUpdate() override;

private:
    Vec2 DishOffset(int index, float gap) const;
    void Arrange(float gap, float scale, float seconds) const;
    /// Spreads a pair to the width of two cells.
    void SetupInitPosition() const;
    void DoHideSpace() const { FadeSpace(0); }
    void DoShowSpace() const { FadeSpace(1); }
    void FadeSpace(float alpha) const;
    /// The cells that it would land on, or none when it cannot be put down here.
    MapCells DropCells() const;
    void Drop(const MapCells& cells);
    /// Out of the player's hand, where it is.
    void LetGo();
    void ResetPosition();

    /// In the world, while it is held.
    std::optional<Vec2> pointer_;
    Vec2 pressedAt_{};
    Tween moveOffsetTween_;
    Tween warningTween_;
};

}  // namespace pelora

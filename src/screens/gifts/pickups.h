#pragma once

#include <optional>
#include <vector>

#include "board/effects/small_motions.h"
#include "board/grid/map.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/animator.h"

namespace pelora {

/// The box that a level-up puts on the tray. Tapped, it opens and brings up the gift popup. Opened, it is out of sight
/// but keeps its slot, and its place in the stored tray, until the popup has gone: a kill before that brings the box
/// back, to be opened again.
class LevelUpGiftbox : public TrayGift {
public:
    void OnClick(Vec2 position) override;
    /// The end of the opening.
    void DisableSceneObject();
    void SetGiftboxSprite();
    /// Frees the slot of a box that is open, and takes it out of the stored tray; within the write that gives, or
    /// turns down, what it holds.
    void TakeOut();

    /// Its tray slot, while it holds it.
    std::optional<int> Slot() const;
    bool Opening() const { return stage_ == Stage::Opening; }
    bool Opened() const override { return stage_ == Stage::Opened; }

    /// On a node of its own, which takes the place of the image's and plays when it is activated.
    Handle<Animator> giftboxAnimator;
    Handle<SpriteRenderer> giftboxImage;
    /// One for each tier of gifts.
    std::vector<Sprite> giftboxSprites;

    void OnCreate() override;
    void OnEnable() override;

private:
    enum class Stage { Closed, Opening, Opened };

    void SetStage(Stage stage);
    bool InItsSlot() const;

    Stage stage_ = Stage::Closed;
};

/// The pie of a full bar, wandering over the board. Tapped, it is paid for: a few coins, and a spin. It leaves, unpaid,
/// when a booster is used or the run ends, and the full bar brings it out again once the board can take a tap.
class UIProgressPieAnim : public Component, public ICustomDragHandler {
public:
    void OnClick(Vec2 position) override;
    void PieDisable(bool haveReward);

    Handle<RandomMovement> randomMovement;

    void OnUpdate() override;
};

}  // namespace pelora

#pragma once

#include <vector>

#include "board/effects/small_motions.h"
#include "board/grid/map.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/animator.h"

namespace pelora {

/// The box that a level-up puts on the tray. Tapped, it opens, frees its slot and brings up the gift popup.
class LevelUpGiftbox : public TrayGift {
public:
    void OnClick(Vec2 position) override;
    /// The end of the opening.
    void DisableSceneObject();
    void SetGiftboxSprite();

    bool Opening() const { return hasClicked_; }

    /// On a node of its own, which takes the place of the image's and plays when it is activated.
    Handle<Animator> giftboxAnimator;
    Handle<SpriteRenderer> giftboxImage;
    /// One for each tier of gifts.
    std::vector<Sprite> giftboxSprites;

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetOpening(bool opening);

    bool hasClicked_ = false;
};

/// The pie that wanders over the board when the pie bar has filled. It is worth a few coins and a spin, but leaves when
/// a booster is used or the run ends.
class UIProgressPieAnim : public Component, public ICustomDragHandler {
public:
    void OnClick(Vec2 position) override;
    void PieDisable(bool haveReward);

    Handle<RandomMovement> randomMovement;

    void OnUpdate() override;
};

}  // namespace pelora

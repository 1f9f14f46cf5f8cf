#pragma once

#include <vector>

#include "board/rules/color_type.h"
#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pelora {

/// The picture of a booster's tool.
class BoosterTool : public Component {
public:
    /// Where it comes in from, beside the screen, and where it stops, measured from its target.
    Vec2 startPos{-15, -6.8f};
    Vec2 destOffset{};
    /// The piece that moves on its own, such as the pinwheel's wheel.
    Handle<Node> part;
    /// What it gives off while it works.
    Handle<ParticleEmitter> particles;

    /// Puts it at its start, upright and unseen.
    void Reset();
    Tween Fade(float alpha, float seconds);

private:
    void SetAlpha(float alpha);

    float alpha_ = 0;
};

struct BrushColor {
    pelora::ColorType ColorType;
    Sprite BrushSprite;
};

/// Shows the paint tool's brush dipped in a colour.
class PaintAnimColorBrush : public Component {
public:
    /// The one on the pooled paint tool, once the board has been entered.
    static PaintAnimColorBrush& Ins();

    std::vector<BrushColor> Paintbrush;
    Handle<SpriteRenderer> spriteRenderer;

    const BrushColor* FindByColor(ColorType color) const;
    /// A colour without a picture changes nothing.
    void SetSprite(ColorType paintbrushColor) const;
};

struct ToolTemplate {
    UserStatId stat;
    Template recipe;
};

/// One for every booster but the eraser, which shows no tool.
std::vector<ToolTemplate> ToolTemplates();

/// Splits every picture at and below a node along the line through two points of the world, and eases the halves
/// apart.
void SliceSprites(Node& root, Vec2 from, Vec2 to);

}  // namespace pelora

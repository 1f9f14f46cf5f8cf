/*
 * Moves a booster's tool back to its start, fades it, picks the paint brush's picture, and cuts
 * sprites in two. Reset and Fade both go through SetAlpha, which keeps `alpha_` in step with the
 * tint of the visuals below the node. SliceSprites works apart from the tools, on whatever node it
 * is given.
 */
#include "board/boosters/booster_tool.h"

#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "definitions/records/base_data.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr float kCutGap = 0.22f;

// The line is converted to local space before the node moves, so the cut travels with the picture.
// Running tweens are stopped first, or they could fight the shift.
void KeepSide(SpriteRenderer& sprite, Vec2 onLine, Vec2 side) {
    Node& node = sprite.GetNode();
    const Affine toLocal = node.WorldTransform().Inverse();
    sprite.cuts.push_back({toLocal.Point(onLine), toLocal.Vector(side)});
    KillTweens(node);
    TweenMove(node, node.Position() + side * kCutGap, 0.25f).SetEase(Ease::OutBack);
}

SpriteRenderer& CopyBeside(const SpriteRenderer& original) {
    const Node& from = original.GetNode();
    Node& node = from.Parent()->AddChild("Half");
    node.SetLocalPosition(from.LocalPosition());
    node.SetLocalRotation(from.LocalRotation());
    node.SetLocalScale(from.LocalScale());
    auto& copy = node.Add<SpriteRenderer>(original.sprite, original.sortingOrder);
    copy.pivot = original.pivot;
    copy.cuts = original.cuts;
    return copy;
}

}  // namespace

void BoosterTool::Reset() {
    GetNode().SetPosition(startPos);
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalScale(1);
    part->SetLocalPosition({});
    part->SetLocalRotation(0);
    SetAlpha(0);
}

Tween BoosterTool::Fade(float alpha, float seconds) {
    return TweenProperty(*this, [this] { return alpha_; }, [this](float now) { SetAlpha(now); }, alpha, seconds);
}

void BoosterTool::SetAlpha(float alpha) {
    alpha_ = alpha;
    for (Tinted* visual : GetNode().FindAllInChildren<Tinted>()) visual->color.a = alpha;
}

PaintAnimColorBrush& PaintAnimColorBrush::Ins() {
    return *Handle(GameManager::Ins().customObjPool->GetNode().FindInChildren<PaintAnimColorBrush>(Search::All));
}

const BrushColor* PaintAnimColorBrush::FindByColor(ColorType color) const {
    return FindBy(Paintbrush, &BrushColor::ColorType, color);
}

void PaintAnimColorBrush::SetSprite(ColorType paintbrushColor) const {
    const BrushColor* brush = FindByColor(paintbrushColor);
    if (brush && brush->BrushSprite) spriteRenderer->sprite = brush->BrushSprite;
}

void SliceSprites(Node& root, Vec2 from, Vec2 to) {
    const Vec2 side = Rotated(glm::normalize(to - from), 90);
    for (SpriteRenderer* sprite : root.FindAllInChildren<SpriteRenderer>()) {
        if (!sprite->sprite || sprite->color.a == 0) continue;
        // The copy has to be made before the original is cut: CopyBeside takes over existing cuts,
        // and would otherwise inherit the opposite half's cut too.
        KeepSide(CopyBeside(*sprite), from, -side);
        KeepSide(*sprite, from, side);
    }
}

}  // namespace pelora

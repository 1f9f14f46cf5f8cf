/*
 * Plays a gain as a burst of pooled units. `Collect` creates them at this node and hands each to
 * the subclass's `Spread`, whose tween ends in `FlyToTarget`, and that flight ends in `OnArrived`.
 * Arrivals are counted against the size of the latest burst, which `Collect` sets before the first
 * unit moves.
 */
#include "ui/collect/anim_config.h"

#include "engine/data/random.h"
#include "engine/graphics/image.h"
#include "engine/tween/node_tweens.h"
#include "foundation/scene/pool_system.h"

namespace pelora {
namespace {

void BuildImageUnit(Node& root) {
    auto& image = root.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
}

}  // namespace

void AnimConfig::Collect(std::int64_t amount) {
    if (amount <= 0 || maxUnit <= 0) return;
    // Points are also made anew when `maxUnit` has outgrown the kept ones, since `Spread` may look
    // up one for each unit.
    if (!cachePoint || std::ssize(Points) < maxUnit) GeneratePoints();
    // Units still in flight count towards the new burst: 4 old ones and a burst of 10 end at 14, a
    // share of 1.4.
    count_ = 0;
    // The smaller value is taken in 64 bits, so a huge amount cannot overflow the cast.
    burstUnits_ = static_cast<int>(std::min<std::int64_t>(amount, maxUnit));

    for (int i = 0; i < burstUnits_; ++i) {
        Node& unit = CreateUnit();
        unit.SetParent(&GetNode(), Keep::LocalPose);
        unit.SetLocalPosition({});
        Spread(unit, i);
    }
}

Node& AnimConfig::CreateUnit() const {
    return Prefab ? PoolSystem::RequireObject(Prefab) : CreateImageUnit();
}

Node& AnimConfig::CreateImageUnit() const {
    auto& image = PoolSystem::RequireObject<Image>(Template{"CollectUnit", BuildImageUnit});
    image.sprite = Icon;
    image.SetNativeSize();
    return image.GetNode();
}

void AnimConfig::FlyToTarget(Node& unit, float duration) {
    // The position is read once, as the flight starts. Without a target the unit waits in place
    // and still arrives, so the burst completes.
    TweenMove(unit, (target ? *target : unit).Position(), duration)
        .SetEase(Ease::InSine)
        .OwnedBy(*this)
        .OnComplete([this, &unit] { OnArrived(unit); });
}

void AnimConfig::OnFirstFrame() {
    if (cachePoint) GeneratePoints();
    if (target) targetScale_ = target->LocalScale();
}

void AnimConfig::OnArrived(Node& unit) {
    ++count_;
    unit.SetActive(false);
    onAnimDone(count_, static_cast<float>(count_) / burstUnits_);
    if (bumpTarget && target) Bump();
}

void AnimConfig::Bump() const {
    // Arrivals can come faster than a swell lasts, so the old one is stopped and the scale
    // restored before the next.
    KillTweens(*target);
    target->SetLocalScale(targetScale_);
    Sequence(*target)
        .Append(TweenScale(*target, targetScale_ + bumpValue, bumpDuration).SetEase(bumpEase))
        .Append(TweenScale(*target, targetScale_, bumpDuration).SetEase(bumpEase));
}

void AnimDropConfig::Spread(Node& unit, int /*index*/) {
    const float seconds = dropDuration.Random();
    const float aside = Range{-expandX, expandX}.Random();
    unit.SetLocalScale(scale.Random());
    // With the default padding of 50, an `aside` of -120 lands at -170. Only the vertical tween
    // reports the end, as both last equally long.
    TweenMoveX(unit, aside + paddingX * glm::sign(aside), seconds, Space::Local).SetEase(Ease::Linear);
    TweenMoveY(unit, -dropY, seconds, Space::Local).SetEase(Ease::OutBounce).OwnedBy(*this).OnComplete([this, &unit] {
        FlyToTarget(unit, flyDuration.Random());
    });
}

void AnimExploseConfig::GeneratePoints() {
    Points.clear();
    for (int i = 0; i < maxUnit; ++i) {
        const float degrees = 360 * Random::Ins().Value();
        // The root keeps the points from crowding inwards: for a radius of 100, 0.5 gives about
        // 70.7 and 1 gives 100.
        Points.push_back(Rotated({radius * std::sqrt(Random::Ins().Float(0.5f, 1)), 0}, degrees));
    }
}

void AnimExploseConfig::Spread(Node& unit, int index) {
    const float seconds = exploseDuration.Random();
    unit.SetLocalScale(scale.Random());
    TweenMove(unit, Points.at(index), seconds, Space::Local)
        .SetEase(exploseEase)
        .OwnedBy(*this)
        .OnComplete([this, &unit] { FlyToTarget(unit, flyDuration.Random()); });
}

}  // namespace pelora

/*
 * Builds tweens that read and write a single field of a component.
 */
#include "engine/graphics/visual_tweens.h"

namespace pelora {
namespace {

// Both lambdas keep a reference to `field`, so it must outlive them. Callers pass the component
// that holds it as the owner.
template <class T>
Tween TweenField(const Owner& owner, T& field, T to, double seconds) {
    return TweenProperty(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween TweenFade(Tinted& visual, float alpha, double seconds) {
    return TweenField(visual, visual.color.a, alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, double seconds) {
    return TweenField(group, group.alpha, alpha, seconds);
}

Tween TweenFill(Image& image, float amount, double seconds) {
    return TweenField(image, image.fillAmount, amount, seconds);
}

}  // namespace pelora

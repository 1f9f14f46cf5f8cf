#pragma once

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"

namespace pelora {

/// Each tween's target is the component. A `Tinted` is an image, a label, a sprite renderer or a particle emitter.
Tween TweenFade(Tinted& visual, float alpha, double seconds);
Tween TweenFade(CanvasGroup& group, float alpha, double seconds);
Tween TweenFill(Image& image, float amount, double seconds);

}  // namespace pelora

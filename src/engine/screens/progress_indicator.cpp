/*
 * Clamps a value between two bounds and passes it through `Show`, whether it jumps or moves by a
 * tween, so that the targets are updated first and the listeners of the event hear of it after
 * them.
 */
#include "engine/screens/progress_indicator.h"

#include "engine/graphics/image.h"

namespace pelora {

void ImageFillTarget::UpdateTarget(const ProgressIndicator& progressor) {
    GetNode().Require<Image>().fillAmount = progressor.Progress();
}

void ProgressIndicator::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum is raised to it, because `std::clamp` needs ordered bounds: 5
    // and 2 become 5 and 5.
    max_ = std::max(min, max);
    Show(value_);
}

void ProgressIndicator::SetValue(float value) {
    if (duration <= 0 || !GetNode().ActiveInHierarchy()) return SetValueInstantly(value);
    move_.Kill();
    move_ = TweenValue(*this, value_, std::clamp(value, min_, max_), duration, [this](float now) { Show(now); })
                .SetEase(ease)
                .SetUnscaled();
}

void ProgressIndicator::SetValueInstantly(float value) {
    move_.Kill();
    Show(value);
}

void ProgressIndicator::Show(float value) {
    value_ = std::clamp(value, min_, max_);
    for (const Handle<ProgressTarget>& target : targets) {
        if (target) target->UpdateTarget(*this);
    }
    onProgressChanged(Progress());
}

}  // namespace pelora

#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace pelora {

class ProgressIndicator;

/// A part of the screen that shows an indicator's value.
class ProgressTarget : public Component {
public:
    virtual void UpdateTarget(const ProgressIndicator& progressor) = 0;
};

/// Fills the image on its own node as far as the progress has come.
class ImageFillTarget : public ProgressTarget {
public:
    void UpdateTarget(const ProgressIndicator& progressor) override;
};

/// A value between two bounds that moves to where it is set, and keeps its targets in step.
class ProgressIndicator : public Component {
public:
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    /// As it is shown now, which is on its way while it moves.
    float Value() const { return value_; }
    float Progress() const { return InverseLerp(min_, max_, value_); }
    float InverseProgress() const { return 1 - Progress(); }

    /// Each is clamped to the range. They move over `duration` while the node is active, and otherwise jump.
    void SetValue(float value);
    void SetProgress(float progress) { SetValue(Lerp(min_, max_, progress)); }

    void SetValueInstantly(float value);
    void SetProgressInstantly(float progress) { SetValueInstantly(Lerp(min_, max_, progress)); }

    void OnEnable() override { Show(value_); }

    /// Unscaled seconds; 0 for an indicator that always jumps.
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    std::vector<Handle<ProgressTarget>> targets;
    Event<float> onProgressChanged;

private:
    void Show(float value);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Tween move_;
};

}  // namespace pelora

/*
 * Turns a fraction or a pair of counts into an image's fill or size and a label. Both setters of
 * the bar cancel the running glide and store the clamped target, so a new glide starts from the
 * last target, not from what is on screen.
 */
#include "ui/progress/ui_progress.h"

#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIProgressBar::SetPercent(float percent) {
    glide_.Cancel();
    percent_ = Clamp01(percent);
    // With `inverse`, 0.3 fills 0.7 of the image while the label still reads "30%".
    Show(inverse && percent_ > 0 ? 1 - percent_ : percent_, percent);
}

void UIProgressBar::SetPercent(float percent, float animDuration, float delay, Callback<> callback) {
    const float from = std::exchange(percent_, Clamp01(percent));
    glide_.Cancel();
    const auto show = [this, latest = glide_.Life()](float now) {
        // An older tween runs on to its callback, but after the cancel it no longer draws.
        if (latest.Alive()) Show(now, now);
    };
    // A tween begins only in the next frame, so a bar that is set in every frame would never move.
    if (animDuration <= 0 && delay <= 0) Show(percent_, percent_);
    TweenValue(*this, from, percent_, animDuration, show).SetDelay(delay).OnComplete(std::move(callback));
}

void UIProgressBar::SetText(std::string text) {
    SetPartText(progressText, std::move(text));
}

void UIProgressBar::Show(float fill, float percent) {
    image->fillAmount = fill;
    SetText(fmt::format("{}%", std::lround(percent * 100)));
}

void UIProgress::SetProgress(std::int64_t progress, std::int64_t require, float duration) {
    SetText(fmt::format("{} / {}", progress, require));
    // The cast keeps the fraction: 3 of 10 gives 0.3, where integer division would give 0.
    if (progressBar) progressBar->SetPercent(require > 0 ? static_cast<float>(progress) / require : 1, duration);
}

void UIProgress::SetText(std::string content) {
    SetPartText(progressText, std::move(content));
}

void OptimizedProgressTargetImage::Init() {
    initialized_ = true;
    minThreshold_ = maxLength > 0 ? minLength / maxLength : 0;
    ratioMinify_ = width > 0 ? minLength / width : 1;
}

void OptimizedProgressTargetImage::UpdateTarget(const ProgressIndicator& progressor) {
    if (!slideImage) return;
    if (!initialized_) Init();
    const float progress = TargetProgress == Shown::Progress ? progressor.Progress() : progressor.InverseProgress();
    const float length = progress * maxLength;
    // With lengths 20 to 100 and width 40, the threshold is 0.2 and the ratio 0.5. Progress 0.1
    // gives length 10 and thickness 20; at 0.2 both formulas give 40, so nothing jumps.
    slideImage->GetNode().SetSize({length, progress >= minThreshold_ ? width : length / ratioMinify_});
}

}  // namespace pelora

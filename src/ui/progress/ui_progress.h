#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/image.h"
#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"

namespace pelora {

/// Shows a fraction as the fill of an image and as a percentage.
class UIProgressBar : public Component {
public:
    /// The fraction set last, from 0 to 1.
    float Percent() const { return percent_; }

    /// At once. The label shows the value as it is given: 1.5 reads "150%".
    void SetPercent(float percent);
    /// Glides from the fraction set last, without regard to `inverse`. When the bar is set again meanwhile, the newer
    /// value shows and the callback still comes in its time.
    void SetPercent(float percent, float animDuration, float delay = 0, Callback<> callback = {});
    void SetText(std::string text);

    Handle<Image> image;
    Handle<Label> progressText;
    /// Fills the part that remains, except that 0 still shows an empty bar.
    bool inverse = false;

private:
    void Show(float fill, float percent);

    float percent_ = 0.5f;
    CancelScope glide_;
};

/// Shows how much of something is done, as "3 / 10" and as a bar. Either may be left out.
class UIProgress : public Component {
public:
    /// Where nothing is required, the bar is full.
    void SetProgress(std::int64_t progress, std::int64_t require, float duration = 0);
    void SetText(std::string content);

    Handle<Label> progressText;
    Handle<UIProgressBar> progressBar;
};

/// Shows an indicator's value by the length of an image. Below `minLength` the image shrinks as a whole, so that its
/// round ends are never squeezed.
class OptimizedProgressTargetImage : public ProgressTarget {
public:
    enum class Shown { Progress, InverseProgress };

    /// Takes in the three measures; call it again after changing one.
    void Init();
    void UpdateTarget(const ProgressIndicator& progressor) override;

    void OnFirstFrame() override { Init(); }

    Handle<Image> slideImage;
    /// The full thickness.
    float width = 0;
    float maxLength = 0;
    float minLength = 0;
    Shown TargetProgress = Shown::Progress;

private:
    bool initialized_ = false;
    float minThreshold_ = 0;
    float ratioMinify_ = 1;
};

}  // namespace pelora

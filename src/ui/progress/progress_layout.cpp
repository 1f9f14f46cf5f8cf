/*
 * Builds progress bars in two layers: `CountBar` takes a finished `PercentBar` and puts a
 * `UIProgress` on top that drives it.
 */
#include "ui/progress/progress_layout.h"

namespace pelora::theme {

Placed<UIProgressBar, BarPieces> PercentBar(Node& parent, Vec2 size, Flavor flavor) {
    const auto look = Bar(parent, size, flavor);
    auto& bar = look.Add<UIProgressBar>();
    bar.image = look.fill;
    bar.progressText = look.label;
    bar.SetPercent(0);
    return Placed<UIProgressBar, BarPieces>(bar, look);
}

Placed<UIProgress, BarPieces> CountBar(Node& parent, Vec2 size, Flavor flavor) {
    const auto bar = PercentBar(parent, size, flavor);
    auto& progress = bar.Add<UIProgress>();
    progress.progressBar = bar;
    // Takes the label away from the inner bar, so that its percentage does not overwrite the
    // count.
    progress.progressText = std::exchange(bar->progressText, nullptr);
    // Clears the "0%" that `PercentBar` has already written.
    progress.SetText({});
    return Placed<UIProgress, BarPieces>(progress, bar);
}

}  // namespace pelora::theme

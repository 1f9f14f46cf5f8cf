#pragma once

#include "engine/routines/task.h"
#include "engine/ui/layout_group.h"

namespace pelora {

/// A size fitter that may be changed from inside a layout pass: it then asks for its rebuild a frame later.
class FixContentSizeFitter : public SizeFitter {
public:
    using SizeFitter::SizeFitter;

    void SetHorizontalFit(FitMode mode) { Change(horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { Change(verticalFit, mode); }
    void SetDirty();

    void OnDisable() override { GetNode().MarkLayoutChanged(); }

private:
    void Change(FitMode& fit, FitMode mode);
    Routine SetDirtyInNextFrame();
};

/// A grid whose short last line is aligned by itself: centred, under a centred grid.
class GridLayoutGroupExt : public GridLayoutGroup {
protected:
    bool AlignsEachLine() const override { return true; }
};

/// Keeps its node centred and as wide as the canvas is high, so that a square backdrop always covers the screen.
class KeepSquareRatio : public LayoutController {
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
    bool SizesOwnNode() const override { return true; }

    /// Makes it as high as the canvas is wide instead.
    bool isHorizontalScreen = false;
};

}  // namespace pelora

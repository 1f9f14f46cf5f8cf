#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

struct BarPieces {
    /// Its fill amount is the progress.
    Handle<Image> fill;
    /// In the middle of the bar; empty at first.
    Handle<Label> label;
};

/// The look of an empty progress bar, for a component that sets the fill itself.
Placed<Image, BarPieces> Bar(Node& parent, Vec2 size = {600, 56}, Flavor flavor = Flavor::Green);

/// A bar that glides to the value of its progress indicator.
Placed<ProgressIndicator, BarPieces> IndicatorBar(Node& parent, Vec2 size = {600, 56}, Flavor flavor = Flavor::Green);

struct CounterPieces {
    Handle<Image> icon;
    Handle<Label> label;
    /// Empty unless it was given a name.
    Handle<Button> addButton;
};

/// A pill, 300 by 80, with an icon over its left end, an amount or a time, and if `addButtonName` is given a plus
/// button.
Placed<Image, CounterPieces> Counter(Node& parent, std::string_view icon, std::string addButtonName = {});

}  // namespace pelora::theme

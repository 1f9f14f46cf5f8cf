#pragma once

#include <vector>

#include "ui/info/info_widgets.h"
#include "ui/info/ui_language.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

struct StarPieces {
    std::vector<Handle<UIRatingStar>> stars;
};

/// A row of five stars, whose buttons are named "star1" to "star5".
Placed<Node, StarPieces> RatingStars(Node& parent, float size = 128);

/// Small print with the game's version.
Placed<Label> VersionText(Node& parent);

/// A scrolling list of the languages, each a "languageBtn". It covers its parent until it is given a size.
Placed<UILanguageScroller> LanguageList(Node& parent, float rowWidth = 700);

}  // namespace pelora::theme

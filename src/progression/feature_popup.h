#pragma once

#include <string>

#include "ui/bases/base_popup.h"
#include "ui/theme/frames.h"

namespace pelora::theme {

/// The room for the content of a feature's popup.
inline constexpr float kFeatureWidth = 820;

/// A popup frame of that width, with its behaviour on the root and a close button that works.
template <std::derived_from<BasePopup> Behaviour = BasePopup>
Placed<VerticalLayoutGroup, PopupPieces> FeaturePopup(Node& root, std::string title, Flavor ribbon) {
    const auto panel = PopupFrame(root, std::move(title), {.width = kFeatureWidth + 128, .ribbon = ribbon});
    BasePopup& popup = root.Add<Behaviour>();
    panel.closeButton->onClick.Add(&popup, &BasePopup::Hide);
    return panel;
}

}  // namespace pelora::theme

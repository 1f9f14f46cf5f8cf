#pragma once

#include <string>

#include "engine/ui/layout_group.h"
#include "ui/bases/transient_popups.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// A line for `BaseToast::toastContent`: a dark strip that pops in, stays for two seconds and fades.
Template ToastLine(std::string text);

/// Dresses the root of a toast, which has this component, as a stack of such lines. It lets touches through.
void ToastFrame(BaseToast& toast, std::string text);

/// Dresses the root of a tooltip, which has this component, as a bubble with an arrow that any tap closes. Returns the
/// bubble: a column that grows with what is put into it.
Placed<VerticalLayoutGroup> TooltipFrame(BaseTooltip& tooltip, float width = 520);

}  // namespace pelora::theme

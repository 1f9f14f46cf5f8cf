#pragma once

#include "progression/milestones/ui_milestones.h"

namespace pelora::theme {

/// Dresses the node of a marker as a round token with a button, "milestoneBtn".
void DressMilestone(UIMilestone& marker);

/// Lays a bar out on its node, which is 820 by 210, with markers made from this template. It leaves room on the left
/// for the icon of the points, which goes `At(kLeft, 88, 20)`.
void DressMilestoneBar(UIMilestoneBar& bar, const Template& marker);

}  // namespace pelora::theme

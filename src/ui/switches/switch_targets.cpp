#include "ui/switches/switch_targets.h"

#include "engine/tween/node_tweens.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UISwitchColorTarget::Show() {
    GetNode().Require<Image>().color = On() ? on : off;
}

void UISwitchImageTarget::Show() {
    GetNode().Require<Image>().sprite = On() ? on : off;
}

void UISwitchTextTarget::Show() {
    SetPartTerm(GetNode().Get<Label>(), On() ? on : off);
}

void TransformSwitchTarget::Show() {
    // It slides in its parent's space, so that it still arrives while the popup around it moves or scales in.
    Vec2 to = (On() ? ActiveNode : NotActiveNode)->Position();
    if (const Node* parent = target->Parent()) to = parent->WorldToLocal(to);
    switchTween_.Kill();
    switchTween_ = TweenMove(*target, to, duration, Space::Local).SetEase(Ease::OutBack);
}

}  // namespace pelora

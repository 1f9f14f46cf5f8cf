/*
 * Animates the dots of the boot status: the first frame subscribes to the node's tick, and an
 * empty text is left alone.
 */
#include "screens/flow/splash_view.h"

namespace pelora {

void CustomBootStatusNode::OnFirstFrame() {
    if (useDotAnim) GetNode().Require<TickInterval>().onTick.Set(this, &CustomBootStatusNode::OnTick);
}

void CustomBootStatusNode::OnTick() {
    if (text.empty()) return;
    statusText->SetText(dots_.Next(text));
}

}  // namespace pelora

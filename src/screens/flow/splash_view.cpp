#include "screens/flow/splash_view.h"

#include "foundation/timing/tick_interval.h"

namespace pelora {
namespace {

constexpr int kMostDots = 3;

}  // namespace

void CustomBootStatusNode::OnFirstFrame() {
    if (useDotAnim) GetNode().Require<TickInterval>().onTick.Set(this, &CustomBootStatusNode::OnTick);
}

void CustomBootStatusNode::OnTick() {
    if (text.empty()) return;
    statusText->SetText(text + std::string(dot_, '.'));
    dot_ = (dot_ + 1) % (kMostDots + 1);
}

}  // namespace pelora

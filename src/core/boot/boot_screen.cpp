/*
 * Listens for the boot's messages under the names set in the layout, and shows them on a label and
 * a progress indicator. `Show` keeps the translated text, and `OnTick` builds the label anew from
 * it, so dots do not pile up.
 */
#include "core/boot/boot_screen.h"

#include "core/boot/boot_messages.h"
#include "engine/core/node.h"
#include "foundation/helpers/string_ext.h"

namespace pelora {

void BootStatusNode::OnFirstFrame() {
    if (!statusText) statusText = GetNode().FindInChildren<Label>(Search::All);
    Messages<EventMessage>::On(statusEvent).Add(*this, [this](const EventMessage& message) { Show(message.content); });
    if (useDotAnim) GetNode().Require<TickInterval>().onTick.Set(this, &BootStatusNode::OnTick);
}

void BootStatusNode::Show(const std::string& status) {
    text_ = StringExt::ToLocalized(status);
    dots_.Restart();
    statusText->GetNode().SetActive(true);
    statusText->SetText(text_);
}

void BootStatusNode::OnTick() {
    // Before the first status there is no text to put dots after, and the label stays as it is.
    if (text_.empty()) return;
    statusText->SetText(dots_.Next(text_));
}

void BootProgressNode::OnFirstFrame() {
    Messages<ProgressMessage>::On(progressEvent).Add(*this, [this](const ProgressMessage& message) {
        progressor->GetNode().SetActive(true);
        progressor->SetProgress(message.progress);
    });
}

}  // namespace pelora

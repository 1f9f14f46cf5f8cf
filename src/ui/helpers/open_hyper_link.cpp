/*
 * Tracks which link is under the pointer and recolours its characters when that changes; a click
 * looks the link up afresh and opens its id. The colours to put back are kept in originalColors_,
 * which is filled only while a link is highlighted.
 */
#include "ui/helpers/open_hyper_link.h"

#include "engine/input/input.h"
#include "platform/device.h"

namespace pelora {

std::vector<Color> OpenHyperLink::SetLinkToColor(int linkIndex, const std::function<Color(int)>& colorAt) {
    const RichText::Link& link = label_->Links().at(linkIndex);
    std::vector<Color> before;
    for (int i = 0; i < link.count; ++i) {
        before.push_back(label_->CharacterColor(link.first + i));
        label_->SetCharacterColor(link.first + i, colorAt(i));
    }
    return before;
}

void OpenHyperLink::OnCreate() {
    label_ = GetNode().Require<Label>();
    label_->raycastTarget = true;
}

void OpenHyperLink::OnLateUpdate() {
    // This must come before the restoring below: the saved colours and link index belong to the
    // old text, and could hit other characters or a link that no longer exists.
    if (text_ != label_->Text()) {
        text_ = label_->Text();
        currentLink_.reset();
        originalColors_.clear();
    }

    const Vec2 pointer = Input::Ins().PointerPosition();
    const std::optional<int> link = GetNode().WorldRect().Contains(pointer) ? label_->LinkAt(pointer) : std::nullopt;
    if (link == currentLink_) return;

    // The old link gets its colours back before the new one is painted, so that hoverColor is not
    // saved as an original colour.
    if (!originalColors_.empty()) SetLinkToColor(*currentLink_, [this](int i) { return originalColors_[i]; });
    originalColors_.clear();
    currentLink_ = link;
    if (link && doesColorChangeOnHover) originalColors_ = SetLinkToColor(*link, [this](int) { return hoverColor; });
}

void OpenHyperLink::OnPointerClick(const PointerEvent& event) {
    if (const auto link = label_->LinkAt(event.position)) Service<AddressOpener>().Open(label_->Links()[*link].id);
}

}  // namespace pelora

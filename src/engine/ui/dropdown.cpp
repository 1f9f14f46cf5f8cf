/*
 * Keeps a clamped choice among strings and builds the list for it afresh at each opening, out of
 * two templates. The list hangs under an overlay node apart from the dropdown's own tree, and the
 * handle to that overlay is what tells open from closed. Changes to the options run Close and then
 * Choose, so an open list does not go on showing old ones. Picking an option runs Close and then
 * SetValue, which raises the event.
 */
#include "engine/ui/dropdown.h"

#include <limits>
#include <utility>

#include "engine/graphics/canvas.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pelora {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    Choose(value_);
}

void Dropdown::AddOption(std::string option) {
    Close();
    options_.push_back(std::move(option));
    Choose(value_);
}

// The comparison follows the clamping: with three options and 2 chosen, an index of 7 ends at 2
// again and raises nothing.
void Dropdown::SetValue(int index) {
    const int before = value_;
    Choose(index);
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty() || !AcceptsPress()) return;

    // A canvas of its own, so that no mask around the dropdown cuts the list.
    Node& overlay = Node::Create("DropdownOverlay");
    overlay_ = overlay;
    overlay.Add<Canvas>(std::numeric_limits<int>::max());
    Node& backdrop = overlay.AddChild("dropdownBackdrop");
    backdrop.Stretch();
    backdrop.Add<HitArea>();
    backdrop.Add<Button>().onClick.Add(this, &Dropdown::Close);

    Node& list = Instantiate(listTemplate, overlay);
    list.SetAnchor({0, 0});
    list.SetLocalScale(GetNode().WorldScale());
    list.SetSize({GetNode().Size().x, list.Size().y});

    auto* scroll = list.FindInChildren<ScrollView>();
    Node& parent = scroll ? *scroll->content : list;
    for (int index = 0; index < std::ssize(options_); ++index) AddOptionNode(parent, index);
    // The sizes read below are right only once the options have been laid out.
    Layout::Rebuild(list);

    const float needed = Layout::Measure(parent, kAxisY).preferred;
    // Takes off what the viewport has too much: a list of 200 with a viewport of 180 and options
    // of 100 shrinks by 80 to 120.
    const float height = scroll ? list.Size().y - std::max(0.0f, scroll->Viewport().Size().y - needed) : needed;
    list.SetSize({list.Size().x, height});
    PlaceList(list);
    if (scroll) scroll->SetVerticalNormalizedPosition(1 - InverseLerp(0, options_.size() - 1.0f, value_));
}

void Dropdown::Close() {
    // The handle is cleared before the node goes, so IsOpen is already false and a second Close
    // does nothing.
    if (const Handle<Node> overlay = std::exchange(overlay_, nullptr)) overlay->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    Open();
}

void Dropdown::Choose(int index) {
    // The upper bound comes last, so that no options give -1 and not 0.
    value_ = std::min(std::max(index, 0), static_cast<int>(options_.size()) - 1);
    if (caption) caption->SetText(value_ < 0 ? std::string() : options_[value_]);
}

void Dropdown::AddOptionNode(Node& parent, int index) {
    Node& option = Instantiate(optionTemplate, parent);
    option.SetName(fmt::format("option{}", index));
    Handle(option.FindInChildren<Label>())->SetText(options_[index]);
    if (Node* mark = option.FindDescendant("Checkmark")) mark->SetActive(index == value_);
    Handle(option.FindInChildren<Button>())->onClick.Add(*this, [this, index] {
        Close();
        SetValue(index);
    });
}

// Below the dropdown, or above it where there is more room there and too little below.
void Dropdown::PlaceList(Node& list) const {
    const Rect box = GetNode().WorldRect();
    // On a screen 1080 high, a box from 200 to 240 has 200 below it: too little for a list of 300,
    // which goes above.
    const bool below = box.min.y >= std::min(list.WorldRect().Height(), kScreenSize.y - box.max.y);
    list.SetPivot({0, below ? 1 : 0});
    list.SetPosition({box.min.x, below ? box.min.y : box.max.y});
}

}  // namespace pelora

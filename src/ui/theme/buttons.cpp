/*
 * Builds buttons in layers: PlainButton makes the node, its Button and a body that sinks,
 * FacedButton adds a surface, and AddLegend an icon and lettering that follow the size. Changes of
 * the button's state go to ButtonLook, which moves the body and raises onDisabledChanged. The
 * builders subscribe to that event to turn the pieces grey or, for a tab, to show its selected
 * face. The pieces have to be in place before GreyWhenDisabled is called, since it keeps a copy of
 * their handles.
 */
#include "ui/theme/buttons.h"

#include "engine/screens/popups.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/containers.h"
#include "ui/theme/labels.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {
namespace {

// Outline and shadow of the lettering on a button that is not interactable.
constexpr Color kGreyEdge = Color::Hex(0x75695F);
constexpr Vec2 kButtonSize{440, 140};

/// Sinks the body of its node's button while that is pressed, and lets the theme show whether it is interactable.
class ButtonLook final : public Component {
public:
    void OnCreate() override { GetNode().Require<Button>().onStateChanged.Add(this, &ButtonLook::Show); }
    // Catches up with the state the button has by now; Flip lets nothing happen when it is the one
    // already shown.
    void OnEnable() override { Show(GetNode().Require<Button>().State()); }

    Handle<Node> body;
    // True when the button stops being interactable, false when it is so again.
    Event<bool> onDisabledChanged;

private:
    void Show(ControlState state) {
        // Both flags start as false, so a button that starts out interactable raises nothing, and
        // a listener has to begin from the normal look.
        if (Flip(disabled_, state == ControlState::Disabled)) onDisabledChanged(disabled_);
        // Leaving the pressed state for any other, disabled included, lets the body rise again.
        if (Flip(pressed_, state == ControlState::Pressed)) Sink();
    }

    void Sink() {
        // Going down is quick and plain; coming up is slower, and OutBack carries it slightly past
        // its rest position before it settles.
        const float seconds = pressed_ ? 0.06f : 0.2f;
        const Ease ease = pressed_ ? Ease::OutQuad : Ease::OutBack;
        // A quick release would otherwise leave the press and the return pulling at the same body.
        motion_.Cancel();
        // Unscaled, so that buttons still respond while game time is stopped.
        TweenScale(*body, pressed_ ? 0.95f : 1.0f, seconds).SetEase(ease).SetUnscaled().OwnedBy(motion_);
        TweenMoveY(*body, pressed_ ? -6 : 0, seconds, Space::Anchored).SetEase(ease).SetUnscaled().OwnedBy(motion_);
    }

    // Stores the value and tells whether it differs from the one before, so repeated reports of a
    // state have no effect.
    static bool Flip(bool& flag, bool value) { return std::exchange(flag, value) != value; }

    bool disabled_ = false;
    bool pressed_ = false;
    CancelScope motion_;
};

/// Centres an icon and a text side by side in its node, in sizes that follow the node's height.
class Legend final : public LayoutController {
public:
    Legend(Handle<Image> icon, Label& label) : icon_(icon), label_(label) {}

    // Grids settle a cell's height only in the vertical pass, and everything here follows from the height.
    void SetLayoutHorizontal() override {}
    // For a room of 400 by 100, with an icon and a text that prefers 149: the icon is 78 across
    // and lead is 89.7, which leaves 260.3 for the text, so it gets 150. The label goes to x =
    // 44.85 and the icon to -80.85, and the pair spans -119.85 to 119.85.
    void SetLayoutVertical() override {
        const Vec2 room = GetNode().Size();
        // Takes the outline's present colour rather than a fixed one, because GreyWhenDisabled may
        // have swapped it.
        Emboss(*label_, room.y * 0.58f, label_->outline.color);

        const bool hasText = label_->GetNode().ActiveSelf() && !label_->Text().empty();
        const float iconSide = icon_ && icon_->GetNode().ActiveSelf() ? room.y * 0.78f : 0;
        // Next to a text the icon brings a gap of 15% of its side. Alone it brings none, which
        // puts it at x = 0.
        const float lead = iconSide * (hasText ? 1.15f : 1);
        // The face's ends are round, half its height across: a text keeps clear of them, where an icon may sit in one.
        const float ends = iconSide > 0 ? 0.5f : 1.2f;
        // Never below 1, so a node too narrow for its icon and ends yields no negative width.
        const float textRoom = std::max(room.x - lead - room.y * ends, 1.0f);
        const float textWidth = hasText ? std::min(label_->PreferredWidth() + 1, textRoom) : 0;
        Place(*label_).Size(textWidth, room.y).At(lead / 2, 0);
        if (iconSide > 0) Place(*icon_).Size(iconSide).At((iconSide - lead - textWidth) / 2, 0);
    }

private:
    Handle<Image> icon_;
    Handle<Label> label_;
};

/// A node over a share of its parent, so that it follows the parent's size.
Node& Cover(Node& node, Vec2 min, Vec2 max) {
    node.SetAnchors(min, max);
    node.SetOffsets({}, {});
    return node;
}

void AddLegend(PlacedButton& button, std::string_view icon, std::string text, Color edge, float lip) {
    // The lip is the share of the height left free at the bottom: 0.18 of 140 is 25.2, and 5.6
    // stay free at the top.
    Node& legend = Cover(Box(*button.body, "Legend"), {0, lip}, {1, 0.96f});
    if (!icon.empty()) button.icon = Icon(legend, icon);
    // The size is left at 0 because Legend sets it during layout.
    button.label = Title(legend, std::move(text), 60, edge).Size(0);
    legend.Add<Legend>(button.icon, *button.label);
}

void WhenDisabledChanges(const PlacedButton& button, std::function<void(bool)> show) {
    button.GetNode().Require<ButtonLook>().onDisabledChanged.Add(*button, std::move(show));
}

/// Swaps one value for another, unless code has set a third meanwhile.
template <class T>
void Swap(T& value, const T& normal, const T& grey, bool disabled) {
    if (value == (disabled ? normal : grey)) value = disabled ? grey : normal;
}

PlacedButton GreyWhenDisabled(const PlacedButton& button, Sprite greyFace) {
    // The normal sprite and edge colour are those at the time of this call. A look set later
    // counts as a third value, which Swap leaves alone.
    const Sprite face = button.face ? button.face->sprite : Sprite();
    const Color edge = button.label ? button.label->outline.color : Color();
    // Captures the handles by value, since the listener outlives this call.
    WhenDisabledChanges(button, [=, pieces = ButtonPieces(button)](bool disabled) {
        if (pieces.face) Swap(pieces.face->sprite, face, greyFace, disabled);
        if (pieces.icon) pieces.icon->grayscale = disabled;
        if (!pieces.label) return;
        Swap(pieces.label->outline.color, edge, kGreyEdge, disabled);
        Swap(pieces.label->shadow.color, edge, kGreyEdge, disabled);
    });
    return button;
}

PlacedButton FacedButton(Node& parent, std::string name, Sprite face, Vec2 size) {
    PlacedButton button = PlainButton(parent, std::move(name)).Size(size.x, size.y);
    button.face = Surface(*button.body, std::move(face)).Named("Face");
    return button;
}

}  // namespace

PlacedButton TextButton(Node& parent, std::string name, std::string text, Flavor flavor) {
    // Without an icon name AddLegend makes no icon, and Legend centres the text alone.
    return IconButton(parent, std::move(name), {}, std::move(text), flavor);
}

PlacedButton IconButton(Node& parent, std::string name, std::string_view icon, std::string text, Flavor flavor) {
    PlacedButton button = FacedButton(parent, std::move(name), Flavored("ui/button", flavor), kButtonSize);
    AddLegend(button, icon, std::move(text), EdgeOf(flavor), 0.18f);
    return GreyWhenDisabled(button, "ui/button_disabled");
}

PlacedButton PriceButton(Node& parent, std::string name, std::string price, Flavor flavor) {
    return IconButton(parent, std::move(name), "coin", std::move(price), flavor);
}

PlacedButton RoundButton(Node& parent, std::string name, std::string_view icon, Flavor flavor) {
    PlacedButton button = FacedButton(parent, std::move(name), Flavored("ui/round", flavor), {128, 128});
    button.icon = Icon(*button.body, icon);
    // Takes 0.64 of the button each way, about 82 of 128, with its centre 4% of the height above
    // the middle.
    Cover(button.icon->GetNode(), {0.18f, 0.22f}, {0.82f, 0.86f});
    return GreyWhenDisabled(button, "ui/round_disabled");
}

PlacedButton CloseButton(Node& parent, std::string name) {
    PlacedButton button = FacedButton(parent, std::move(name), "ui/close", {116, 116});
    button.GetNode().Require<HitArea>().margin = 16;
    // The face is all this button has, so it goes greyscale itself instead of being swapped for
    // another sprite.
    WhenDisabledChanges(button, [face = button.face](bool disabled) { face->grayscale = disabled; });
    // A popup's first is the one that Escape presses.
    if (auto* popup = parent.FindInParents<PopupWindow>(); popup && !popup->closeButton) popup->closeButton = button;
    return button;
}

PlacedButton PictureButton(Node& parent, std::string name, Sprite picture, std::string caption) {
    PlacedButton button = PlainButton(parent, std::move(name)).Size(160);
    button.icon = Picture(*button.body, std::move(picture), 0).Fill();
    if (!caption.empty()) {
        button.label = Title(*button.body, std::move(caption), 38).Size(0);
        // Wider than the picture and centred on its lower edge: at 160 across, the caption gets
        // about 198 by 51.
        Cover(button.label->GetNode(), {-0.12f, -0.16f}, {1.12f, 0.16f});
    }
    // There is no face to swap, so the empty sprite goes unused; the picture turns greyscale and
    // the caption's edge grey.
    return GreyWhenDisabled(button, {});
}

PlacedButton PlainButton(Node& parent, std::string name) {
    Node& node = Box(parent, std::move(name));
    node.Add<HitArea>();
    // Has to be added before the look, whose OnCreate requires a Button on this node.
    auto& button = node.Add<Button>();
    // On a live node the look wakes at once, so it has no body yet; it needs none until the first press.
    auto& look = node.Add<ButtonLook>();
    look.body = Box(node, "Body");
    return PlacedButton(button, {.body = look.body});
}

Placed<Button, TabPieces> TabButton(Node& parent, std::string name, std::string text, std::string_view icon) {
    PlacedButton button = FacedButton(parent, std::move(name), "ui/tab", {280, 110});
    const Handle<Image> selected = Surface(*button.body, "ui/tab_selected").Named("Selected").Hidden();
    AddLegend(button, icon, std::move(text), kCocoa, 0.12f);
    // UITabItem makes the selected tab's button not interactable, so disabled means selected here
    // and the tab gets no grey look.
    WhenDisabledChanges(button, [selected](bool disabled) { selected->GetNode().SetActive(disabled); });
    return Placed<Button, TabPieces>(*button, {button, selected});
}

Placed<Button, TogglePieces> ToggleButton(Node& parent, std::string name) {
    const PlacedButton button = FacedButton(parent, std::move(name), "ui/toggle_off", {210, 88});
    Node& body = *button.body;
    auto fill = Surface(body, "ui/toggle_on").Named("Fill");
    fill->fillMethod = FillMethod::Horizontal;
    // In the off position the label belongs at x = 40 and the knob at -60.
    auto label = Title(body, "On", 42).Size(90, 60).At(-40, -1);
    auto knob = Picture(body, "ui/knob", 104).Named("Knob").At(60, -2);
    return Placed<Button, TogglePieces>(*button, {fill, knob, label});
}

}  // namespace pelora::theme

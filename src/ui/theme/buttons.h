#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

// Every button sinks while it is pressed and, unless said otherwise, turns grey while it is not interactable. Its name
// is that of the field that will hold it ("playBtn"): the driver taps it by that name. Its lettering and icon follow
// its size.

namespace pelora::theme {

/// Those that a kind of button lacks are empty.
struct ButtonPieces {
    /// All that sinks. Put anything more that belongs on the button in here.
    Handle<Node> body;
    Handle<Image> face;
    Handle<Image> icon;
    Handle<Label> label;
};
using PlacedButton = Placed<Button, ButtonPieces>;

/// 440 by 140 until it is given a size.
PlacedButton TextButton(Node& parent, std::string name, std::string text, Flavor flavor = Flavor::Green);

/// An icon ("ad", "home") before the text. Hiding either centres the other.
PlacedButton IconButton(Node& parent, std::string name, std::string_view icon, std::string text,
                        Flavor flavor = Flavor::Blue);

/// A coin before the price, which is the label's whole text.
PlacedButton PriceButton(Node& parent, std::string name, std::string price, Flavor flavor = Flavor::Green);

/// 128 across until it is given a size.
PlacedButton RoundButton(Node& parent, std::string name, std::string_view icon, Flavor flavor = Flavor::Blue);
/// Inside a popup, the first is also the popup's own close button, which Escape presses.
PlacedButton CloseButton(Node& parent, std::string name = "closeBtn");

/// Just a picture, 160 across, with a caption over its foot when there is one.
PlacedButton PictureButton(Node& parent, std::string name, Sprite picture, std::string caption = {});

/// Has no look but what is put into its `body`, and never turns grey. It covers its parent until it is given a size.
PlacedButton PlainButton(Node& parent, std::string name);

struct TabPieces : ButtonPieces {
    /// The strawberry face, shown while the tab is not interactable, which is how a tab is selected.
    Handle<Image> selected;
};

/// A tab, 280 by 110, that stands on the top edge of something. The icon may be left out.
Placed<Button, TabPieces> TabButton(Node& parent, std::string name, std::string text, std::string_view icon = {});

struct TogglePieces {
    /// The green track, over the grey one; its fill amount says how far the toggle is on.
    Handle<Image> fill;
    Handle<Node> knob;
    Handle<Label> label;
};

/// The look of a switch, laid out in its on position. For off, mirror `knob` and `label` about x = 0 and empty `fill`.
Placed<Button, TogglePieces> ToggleButton(Node& parent, std::string name);

}  // namespace pelora::theme

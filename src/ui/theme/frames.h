#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/screens/popups.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

// Each of these dresses the root that a template's function is given.

namespace pelora::theme {

struct OverlayPieces {
    Handle<PopupWindow> window;
    Handle<Image> backdrop;
};

/// A popup without a panel: the dimmed screen, and over it the node returned, which covers the screen and scales in.
Placed<Node, OverlayPieces> PopupOverlay(Node& root);

struct PopupOptions {
    /// The content has 128 units less.
    float width = 900;
    Flavor ribbon = Flavor::Strawberry;
    bool closeButton = true;
};

struct PopupPieces : OverlayPieces {
    Handle<Label> title;
    /// Named "closeBtn". The popup's own component gives it its meaning.
    Handle<Button> closeButton;
};

/// A whole popup but for its content. Returns the panel: a column that grows with what is put into it, for which the
/// screen has about 1500 units of height.
Placed<VerticalLayoutGroup, PopupPieces> PopupFrame(Node& root, std::string title, PopupOptions options = {});

struct NoticePieces {
    Handle<Image> icon;
    Handle<Label> title;
    Handle<Label> description;
};

/// A dark strip, 760 by 150, with a picture and two lines. It lets touches through.
Placed<Node, NoticePieces> NoticeLook(Node& root);

/// A card across the top of its parent, 246 deep, with a picture and the instruction that goes with it. Its top right
/// corner is free for a button.
Placed<Node, NoticePieces> InstructionCard(Node& parent, Sprite picture = {}, std::string title = {},
                                           std::string description = {});

/// A dark strip as large as its text. It lets touches through.
Placed<Label> MessageLook(Node& root);

struct SplashPieces {
    /// The loading bar's fill.
    Handle<Image> fill;
    Handle<Label> progressLabel;
    Handle<Label> status;
};

/// The screen that the game opens on: the logo, a loading bar and a status line.
Placed<Node, SplashPieces> SplashLook(Node& root);

}  // namespace pelora::theme

/*
 * Dresses a root node as a popup, a notice, a message or the splash screen, and builds the
 * instruction card as a child of its parent. Each function composes parts from the other theme
 * functions and returns the node to fill or place, mostly with handles to the pieces that change
 * later. `PopupFrame` builds on `PopupOverlay`: its panel is a column inside the overlay's
 * container, and the overlay's pieces are passed on with its own.
 */
#include "ui/theme/frames.h"

#include "ui/theme/buttons.h"
#include "ui/theme/containers.h"
#include "ui/theme/hug.h"
#include "ui/theme/indicators.h"
#include "ui/theme/labels.h"
#include "ui/theme/motions.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {
namespace {

void DressAsToast(Node& root) {
    root.Add<Image>(Sprite("ui/toast")).raycastTarget = false;
}

}  // namespace

Placed<Node, OverlayPieces> PopupOverlay(Node& root) {
    root.Stretch();
    // A root that already has a window component keeps it.
    auto& window = root.GetOrAdd<PopupWindow>();
    auto backdrop = Backdrop(root);
    auto container = Box(root, "Container");
    // Backdrop and container get a canvas group each, so that the window can change one without
    // the other.
    window.overlay = backdrop.Add<CanvasGroup>();
    window.container = container.Add<CanvasGroup>();
    return Placed<Node, OverlayPieces>(container, {window, backdrop});
}

Placed<VerticalLayoutGroup, PopupPieces> PopupFrame(Node& root, std::string title, PopupOptions options) {
    const auto overlay = PopupOverlay(root);
    auto panel =
        Column(overlay, 32).Named("Panel").Backed("ui/panel").Pad({64, 136, 64, 84}).Width(options.width).At(0, -20);

    // Copies the window and backdrop into the base part, so callers get them together with the
    // title.
    PopupPieces pieces{overlay};
    // The ribbon is 230 narrower than the panel up to a limit: 670 for the default 900, and 760
    // from a width of 990 on.
    const float ribbonWidth = std::min(options.width - 230, 760.0f);
    pieces.title = Ribbon(panel, std::move(title), {ribbonWidth, 164}, options.ribbon).At(kTop, 0, -26).label;
    if (options.closeButton) pieces.closeButton = CloseButton(panel).At(kTopRight, -42, -42);
    return Placed<VerticalLayoutGroup, PopupPieces>(*panel, pieces);
}

Placed<Node, NoticePieces> NoticeLook(Node& root) {
    DressAsToast(Place(root).Size(760, 150));
    // The icon ends at 26 + 108 = 134, so lettering that starts at 156 clears it by 22.
    return Placed<Node, NoticePieces>(
        root, {.icon = Picture(root, {}, 108).Inside(kLeft, 26, 3),
               .title = Heading(root, {}, 46).Tint(kWhite).Fill({156, 16, 36, 78}).Align(kLeft),
               .description = Text(root, {}, 36).Tint(kBiscuit).Fill({156, 72, 36, 22}).Align(kLeft)});
}

Placed<Node, NoticePieces> InstructionCard(Node& parent, Sprite picture, std::string title, std::string description) {
    Node& card = Card(parent).Named("Instruction").Size(1030, 232).Inside(kTop, 0, 14);
    // Shares its anchor and offset with the picture, and is added first so that it lies behind.
    Sunburst(card, 230).At(kLeft, 124, 8);
    return Placed<Node, NoticePieces>(
        card, {.icon = Picture(card, std::move(picture), 160).At(kLeft, 124, 8),
               .title = Heading(card, std::move(title), 58).Fill({240, 16, 130, 146}).Align(kLeft),
               .description = Text(card, std::move(description), 38).Fill({240, 86, 130, 34}).Align(kLeft)});
}

Placed<Label> MessageLook(Node& root) {
    DressAsToast(root);
    root.Add<Hug>();
    // The padding counts against the text's room: if the root lies free in a parent 1000 wide, the
    // text gets no wider than 1000 - 56 - 56 = 888 before it wraps.
    Place(root.Add<VerticalLayoutGroup>()).Align(kCenter).Pad({56, 32, 56, 38});
    return Text(root, {}, 42).Tint(kCream);
}

Placed<Node, SplashPieces> SplashLook(Node& root) {
    root.Stretch();
    Surface(root, "scenes/splash");
    // `Bob` reads the position when it is called, so the logo is placed first: it floats between
    // 190 and 212.
    Bob(Picture(root, "scenes/logo").Named("Logo").At(0, 190), 22);
    const auto bar = Bar(root, {760, 72}, Flavor::Strawberry).At(kBottom, 0, 270);
    auto status = Heading(root, "Loading", 50).Named("Status").Size(900, 70).At(kBottom, 0, 176);
    return Placed<Node, SplashPieces>(root, {bar.fill, bar.label, status});
}

}  // namespace pelora::theme

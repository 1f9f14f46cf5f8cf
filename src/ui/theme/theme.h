#pragma once

/// The vocabulary of layout functions. Each word takes the parent first, makes one themed thing, and returns it as a
/// `Placed`, which can be placed by chaining, used as the next parent, or assigned to a handle. A whole popup:
///
///     using namespace theme;
///
///     void BuildRefillPopup(Node& root) {
///         auto panel = PopupFrame(root, "Out of flour");
///         auto& popup = root.Add<RefillPopup>();
///         popup.closeBtn = panel.closeButton;
///
///         auto prize = Well(panel).Size(760, 340);
///         Sunburst(prize, 330);
///         Icon(prize, "gift", 220);
///         popup.amountText = Number(prize, "x3", 60).Inside(kBottomRight, 32, 24);
///         popup.saleTag = Sticker(prize, "Sale").At(kTopLeft, 80, -20).Turned(8).Hidden();
///
///         Text(panel, "Refill the pantry and carry on baking where you left off.");
///         popup.stock = IndicatorBar(panel);
///
///         auto buttons = Row(panel);
///         popup.watchBtn = IconButton(buttons, "watchBtn", "ad", "Free").Width(360);
///         auto buy = PriceButton(buttons, "buyBtn", "400").Width(360);
///         popup.buyBtn = buy;
///         popup.priceText = buy.label;
///     }
///
/// And the cell of a list, whose root is placed like anything else:
///
///     void BuildPantryCell(Node& root) {
///         Place(root).Size(760, 160);
///         auto& cell = root.Add<PantryCell>();
///         ListRow(root);
///         cell.picture = Picture(root, {}, 110).Inside(kLeft, 24, 6);
///         cell.nameText = Heading(root, "Flour").Width(340).Align(kLeft).Inside(kLeft, 156, 6);
///         cell.useBtn = TextButton(root, "useBtn", "Use").Size(220, 104).Inside(kRight, 24, 4);
///     }
///
///     placed.h       At, Inside, Fill, Size, Width, Height, Align, Pad, Backed, Tint, Turned, Named, Hidden; Place
///     containers.h   Box, Column, Row, Tiles, Spacer, ScrollArea, ListArea
///     labels.h       Title, Heading, Text, Caption, Number
///     surfaces.h     Picture, Icon, Sunburst, Spinner; Surface, Panel, Well, Card, ListRow, Slab, Backdrop;
///                    Ribbon, Sticker, Badge
///     buttons.h      TextButton, IconButton, PriceButton, RoundButton, CloseButton, PictureButton, PlainButton,
///                    TabButton, ToggleButton
///     indicators.h   Bar, IndicatorBar, Counter
///     inputs.h       SliderBar, TextBox, ChoiceBox
///     frames.h       PopupFrame, PopupOverlay, InstructionCard, NoticeLook, MessageLook, SplashLook
///     motions.h      Bob, Breathe, Glint, Twinkles
///     palette.h      the colours, and `Flavor`

#include "ui/theme/buttons.h"
#include "ui/theme/containers.h"
#include "ui/theme/frames.h"
#include "ui/theme/indicators.h"
#include "ui/theme/inputs.h"
#include "ui/theme/labels.h"
#include "ui/theme/motions.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"
#include "ui/theme/surfaces.h"

/*
 * Builds one screen that puts the toolkit's widgets to use, and the popup that one of its buttons
 * opens. BuildSample makes the echo label and the toast feed before the sections, because the
 * sections' handlers hold references to them. The sections then wire taps and changed values to
 * the label. The greeting is written last, so it replaces anything that a handler has put there
 * during the build.
 */
#include "driver/samples/toolkit_sample.h"

#include "engine/screens/toast_feed.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr char kPopupName[] = "ToolkitSamplePopup";

class SampleToast final : public Component, public ToastRenderer {
public:
    // Takes over the pieces that NoticeLook has already built on the toast's node, so
    // SetNotification only fills them in and builds nothing.
    explicit SampleToast(NoticePieces pieces) : pieces_(std::move(pieces)) {}

    void SetNotification(ToastFeed& /*feed*/, const ToastNotification& notification) override {
        pieces_.icon->sprite = "icons/pie";
        pieces_.title->SetText(notification.title);
        pieces_.description->SetText(notification.description);
    }

private:
    NoticePieces pieces_;
};

void BuildPopup(Node& root) {
    auto panel = PopupFrame(root, "Out of flour");
    auto prize = Well(panel).Size(760, 340);
    Sunburst(prize, 330);
    Icon(prize, "gift", 220);
    Number(prize, "x3", 60).Inside(kBottomRight, 32, 24);
    Sticker(prize, "Sale").At(kTopLeft, 90, -24).Turned(8);
    Text(panel, "Refill the pantry and carry on baking where you left off.");

    auto buttons = Row(panel);
    // The three buttons that end the popup are gathered as plain handles, so that one loop can
    // give them the same handler. Their widths are set before the placing wrapper is dropped.
    const Handle<Button> closers[] = {panel.closeButton, IconButton(buttons, "watchBtn", "ad", "Free").Width(360),
                                      PriceButton(buttons, "buyBtn", "400").Width(360)};
    for (const Handle<Button>& button : closers) {
        button->onClick.Add(root, [window = panel.window] { window->Hide(); });
    }
}

// The label is left empty for the list's bind handler, which finds it by type. Another Label put
// ahead of it could receive the text instead.
void BuildOrder(Node& root) {
    Place(root).Height(124);
    ListRow(root);
    Icon(root, "medal", 80).Inside(kLeft, 20, 6);
    Heading(root, {}, 42).Fill({116, 8, 20, 20}).Align(kLeft);
}

void AddButtons(Node& page, Label& echo, ToastFeed& feed) {
    auto main = Row(page);
    TextButton(main, "popupBtn", "Popup").Width(290)->onClick.Add(page, [] {
        Popups::Ins().Show(*Popups::Ins().Create(kPopupName));
    });
    IconButton(main, "toastBtn", "mail", "Toast").Width(290)->onClick.Add(feed, [&feed] {
        // The tags try out rich text within a toast: an inline sprite and a coloured number.
        feed.Add({.title = "Cherry pie", .description = "6 <sprite name=iconArrow> <color=#FFD90F>8"});
    });
    // Disabled from the start to show the locked look, so it gets no handler.
    PriceButton(main, "lockedBtn", "750").Width(290)->SetInteractable(false);

    auto small = Row(page);
    // Kept in a variable because the badge needs its body; it still joins the loop below to get
    // the echo handler.
    const PlacedButton tasks = PictureButton(small, "tasksBtn", "icons/tasks", "Tasks").Size(124);
    Badge(*tasks.body, "3");
    for (const PlacedButton& button :
         {tasks, RoundButton(small, "settingsBtn", "settings"), RoundButton(small, "homeBtn", "home", Flavor::Cream),
          TextButton(small, "laterBtn", "Later", Flavor::Strawberry).Size(220, 104),
          TextButton(small, "claimBtn", "Claim all rewards", Flavor::Gold).Size(220, 104)}) {
        button->onClick.Add(echo, [&echo, name = button->Name()] { echo.SetText(name); });
    }
}

void AddValues(Node& page, Label& echo) {
    auto sliding = Row(page, 32);
    Slider& slider = SliderBar(sliding, "slider", 0, 100).Width(640);
    auto toggle = ToggleButton(sliding, "toggleBtn");
    // No separate flag is kept: the fill amount is the state, 0 for off and anything else for on.
    // Comparing with exactly 0 works because this handler writes only 0 and 1.
    toggle->onClick.Add(echo, [&echo, toggle = TogglePieces(toggle)] {
        const bool on = toggle.fill->fillAmount == 0;
        toggle.fill->fillAmount = on ? 1 : 0;
        toggle.label->SetText(on ? "On" : "Off");
        // Negating x moves the knob and the label to opposite sides: a piece at 40 goes to -40,
        // and the next tap brings it back. This needs both to be anchored at the middle of the
        // toggle.
        for (Node* piece : {toggle.knob.Get(), &toggle.label->GetNode()}) {
            piece->SetAnchoredPosition(piece->AnchoredPosition() * Vec2{-1, 1});
        }
        echo.SetText(toggle.label->Text());
    });

    auto bar = IndicatorBar(page, {880, 56});
    // The slider runs from 0 to 100 and the bar from 0 to 1, so 60 fills it to 0.6. Only the texts
    // are rounded: 59.6 reads as "60 / 100" while the bar gets 0.596.
    slider.onValueChanged.Add(echo, [&echo, bar](float value) {
        bar->SetProgress(value / 100);
        bar.label->SetText(fmt::format("{:.0f} / 100", value));
        echo.SetText(fmt::format("slider {:.0f}", value));
    });
    // Set after the handler is in place, so that a change event from this call reaches the bar
    // too.
    slider.SetValue(60);

    auto fields = Row(page);
    TextBox(fields, "nameField", "Your name").Width(480)->onEndEdit.Add(echo, [&echo](const std::string& text) {
        echo.SetText("Hello, " + text);
    });
    Dropdown& glazes =
        ChoiceBox(fields, "glazeDropdown", {"Strawberry", "Chocolate", "Pistachio", "Blueberry", "Lemon", "Mint"})
            .Width(380);
    // Reads the text back from the dropdown itself, so the options are listed only once: index 2
    // gives "Pistachio".
    glazes.onValueChanged.Add(echo, [&echo, &glazes](int index) { echo.SetText(glazes.Options()[index]); });
}

void AddPackStrip(Node& page, Label& echo) {
    auto strip = ScrollArea(page, 16, kAxisX).Named("packScroll").Size(890, 230);
    // The number also picks the sprite, from coins_1 to coins_6, so a longer strip needs more
    // sprites.
    for (int pack = 1; pack <= 6; ++pack) {
        // Amounts grow with the square of the number: packs 1, 2, 3 and 6 show 250, 1000, 2250 and
        // 9000.
        const std::string amount = std::to_string(pack * pack * 250);
        auto button = PlainButton(*strip->content, fmt::format("pack{}Btn", pack)).Size(200, 230);
        button->onClick.Add(echo, [&echo, amount] { echo.SetText(amount + " coins"); });
        auto card = Card(*button.body);
        Icon(card, fmt::format("coins_{}", pack), 160).Inside(kTop, 0, 6);
        Heading(card, amount, 44).At(kBottom, 0, 50);
    }
}

void AddTabbedLists(Node& page) {
    auto tabbed = Column(page, 0);
    auto tabs = Row(tabbed, 8);
    auto well = Well(tabbed).Size(890, 370);

    auto orders = ListArea(well, {"Order", BuildOrder}, 8).Named("orderList").Fill({20, 10, 20, 8});
    orders->padding = {.top = 10, .bottom = 10};
    // Item indexes start at 0, so the first row reads "Order 1" and the last "Order 1000". The
    // whole text is set at each binding, so nothing remains from an item that the row showed
    // before.
    orders->onBind.Add(page, [](ViewHolder& holder) {
        holder.root->FindInChildren<Label>()->SetText(fmt::format("Order {}", holder.itemIndex + 1));
    });
    // Follows the onBind wiring, so that rows bound by this reset get their text.
    orders->ResetItems(1000);

    auto shelf = ScrollArea(well).Named("iconScroll").Fill({20, 10, 20, 8});
    auto grid = Tiles(*shelf->content, 6, {120, 120}).Pad(12);
    for (const char* icon :
         {"cash", "star",   "heart", "clock", "calendar", "ad",    "no_ads",       "skip_ticket", "gift", "chest",
          "key",  "trophy", "crown", "pie",   "flag",     "offer", "starter_pack", "wheel",       "shop", "lock"}) {
        Icon(grid, icon);
    }

    Button& ordersTab = TabButton(tabs, "ordersTab", "Orders", "tasks").Size(330, 100);
    Button& iconsTab = TabButton(tabs, "iconsTab", "Icons").Size(330, 100);
    // Disabling the chosen tab marks it and keeps it from being tapped again. The two areas fill
    // the same well, so exactly one of them may be active.
    const auto select = [&ordersTab, &iconsTab, orders, shelf](bool first) {
        ordersTab.SetInteractable(!first);
        iconsTab.SetInteractable(first);
        orders.GetNode().SetActive(first);
        shelf.GetNode().SetActive(!first);
    };
    ordersTab.onClick.Add(page, [select] { select(true); });
    iconsTab.onClick.Add(page, [select] { select(false); });
    // Sets the starting state through the same path as a tap, which hides the icons behind the
    // orders tab.
    select(true);
}

void BuildSample(Node& root) {
    root.Stretch();
    Surface(root, "scenes/collection");
    auto coins = Counter(root, "coin", "addCoinBtn").Inside(kTopLeft, 48, 36);
    coins.label->SetText("1.23K");
    Counter(root, "clock").Inside(kTopRight, 32, 36).label->SetText("23:59:07");

    auto page = Column(root, 28).Backed("ui/panel").Pad({56, 124, 56, 72}).Width(1030).Inside(kTop, 0, 200);
    Ribbon(page, "Toolkit").At(kTop, 0, -20);
    Label& echo = Text(page, {}).Named("Echo");

    auto& feed = Column(root, 12).Inside(kTop, 0, 140).Add<ToastFeed>();
    // The feed gets a builder, not a finished toast; each toast built with it has its own widgets
    // and its own renderer.
    feed.toastTemplate = {"SampleToast", [](Node& toast) { toast.Add<SampleToast>(NoticeLook(toast)); }};

    AddButtons(page, echo, feed);
    AddValues(page, echo);
    AddPackStrip(page, echo);
    AddTabbedLists(page);
    echo.SetText("Touch anything");
}

}  // namespace

void AddToolkitSample() {
    Templates::Ins().Add(TemplateKind::Screen, "ToolkitSample", BuildSample);
    Templates::Ins().Add(TemplateKind::Popup, kPopupName, BuildPopup);
}

}  // namespace pelora

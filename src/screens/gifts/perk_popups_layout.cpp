/*
 * Builds the node trees of the two perk popups and registers them as templates. BuildStage() makes
 * what they share: the showcase, the panel with its perk table, the respin button and the spin
 * handler. The builder of a popup then adds its picture and its claim button, and
 * WireClaimButton() ties that button to the table and the handler. The claim button has to be set
 * on the popup before that last call, because GetClaimBtn() dereferences it.
 */
#include "screens/celebration.h"
#include "screens/gifts/gifts_layout.h"
#include "screens/gifts/perk_popups.h"
#include "screens/perks/perk_levels.h"
#include "screens/perks/perks_layout.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr float kButtonWidth = 392;

/// The places in which the two popups differ.
struct PerkStage {
    /// Above the title, for a picture of where the perk comes from.
    Node& showcase;
    /// A row that holds the respin button and takes the claim button.
    Node& buttons;
    RewardSpinHandler& spin;
};

void AddPeekButton(const Placed<Node, OverlayPieces>& overlay, Node& stage, RewardSpinHandler& spin) {
    auto button = IconButton(overlay, "viewBoardBtn", "eye", "Hold to view board", Flavor::Strawberry);
    button.Size(520, 96).At(kBottom, 0, 196);
    PopIn(button);
    spin.viewBoardGO = button;
    auto& hold = overlay.Add<UIHoldView>();
    hold.viewBoardBtn = button;
    // The peek button hangs on the overlay and not on the stage, so it does not fade with the
    // stage while it is held.
    hold.containerCG = stage.Add<CanvasGroup>();
    hold.boosterLayoutCG = overlay.window->overlay;
}

PerkStage BuildStage(PerkPopup& popup, std::string title, Flavor flavor, std::string prompt) {
    const auto overlay = PopupOverlay(popup.GetNode());
    auto stage = Column(overlay, 0).Named("Stage").At(0, 104);
    auto showcase = Box(stage, "Showcase").Size(300);
    Picture(showcase, "ui/glow", 900).Tint(Color::Hex(0xFFE27A, 0.7f));
    Sunburst(showcase, 1000);
    Twinkles(showcase, {640, 300});

    auto panel = Column(stage, 24).Named("Panel").Backed("ui/panel").Pad({64, 118, 64, 66}).Width(940);
    Ribbon(panel, std::move(title), {700, 164}, flavor).At(kTop, 0, -26);
    popup.listCloseButton = {CloseButton(panel).At(kTopRight, -42, -42)};
    Text(panel, std::move(prompt));
    popup.perkTable = PerkTable(panel);

    // Two buttons of 392 take 784 of the 812, which leaves 28 to spare.
    auto buttons = Row(panel).Size(812, 140);
    auto respin = CustomRewardAdButton(buttons, "respinBtn", "Respin").Width(kButtonWidth);
    respin->action = "respin";
    PopIn(respin);
    Confetti(Box(stage, "Fountain").Size(0).At(kTop, 0, -150));

    auto& spin = overlay.GetNode().AddChild("RewardSpinHandler").Add<RewardSpinHandler>();
    spin.table = popup.perkTable;
    spin.respinBtn = respin;
    // Filled in the order of perkItems, so that an index means the same perk in both lists.
    for (const auto& item : popup.perkTable->perkItems) spin.snapToItemList.push_back(item->snapToItem);
    // The handler sits in the popup's own tree, so the popup captured by reference here and below
    // is there as long as the handler is. The two callbacks are a pair: what KeepDrawn() stores is
    // what DrawnBefore() returns when the offer is opened again.
    spin.drawnBefore = [&popup] { return popup.DrawnBefore(); };
    spin.onDrawn.Add(popup, [&popup](const std::vector<DrawnPerk>& perks) { popup.KeepDrawn(perks); });
    AddPeekButton(overlay, stage, spin);
    return {showcase, buttons, spin};
}

void WireClaimButton(PerkPopup& popup, const PerkStage& stage) {
    Node& claim = popup.GetClaimBtn();
    claim.Add<CanvasGroup>();
    stage.spin.claimBtnGO = claim;
    popup.perkTable->hands->claimBtnHand = HandHint(claim, "claimBtnHand").At(kRight, -56, -14);
    for (const auto& item : popup.perkTable->perkItems) item->claimGO = claim;
}

void BuildBakeryGiftPopup(Node& root) {
    auto& popup = root.Add<BakeryGiftPopup>();
    const PerkStage stage = BuildStage(popup, "Bakery Gift", Flavor::Strawberry, "Tap a perk to choose it!");
    // Set for the free gift only; the pie's popup leaves the table's default.
    popup.perkTable->teaches = true;

    // Tiers count from 0 and pictures from 1: tier 0 gives "board/gift_1_base" and
    // "board/gift_1_lid". The tier is read once, as the popup is built.
    const std::string box = fmt::format("board/gift_{}", GiftTier() + 1);
    Picture(stage.showcase, box + "_base", 340).At(0, 20);
    Bob(Picture(stage.showcase, box + "_lid", 340).At(26, 22).Turned(-14), 14);

    popup.claimBtn = TextButton(stage.buttons, "claimBtn", "Claim").Width(kButtonWidth);
    WireClaimButton(popup, stage);
}

void BuildPieSpinPopup(Node& root) {
    auto& popup = root.Add<PieSpinPopup>();
    const PerkStage stage = BuildStage(popup, "Pie Spin", Flavor::Gold, "Fresh from the oven. Tap a perk!");
    Bob(Picture(stage.showcase, "board/pie", 320).At(0, 14), 14);

    popup.claimAdsBtn = CustomRewardAdButton(stage.buttons, "claimAdsBtn", "Claim", Flavor::Green).Width(kButtonWidth);
    popup.claimAdsBtn->action = "pie_spin";
    WireClaimButton(popup, stage);
}

}  // namespace

void RegisterPerkPopups() {
    // The names are those that the popups' Show() passes, so the two have to stay the same.
    Templates::Ins().Add(TemplateKind::Popup, BakeryGiftPopup::kName, BuildBakeryGiftPopup);
    Templates::Ins().Add(TemplateKind::Popup, PieSpinPopup::kName, BuildPieSpinPopup);
}

}  // namespace pelora

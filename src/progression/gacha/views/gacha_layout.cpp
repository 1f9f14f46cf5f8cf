/*
 * Builds the popups for the prize wheel and the lucky boxes, and the button that leads to them.
 * `RegisterGachaTemplates` ties each popup's name to its builder, and `GatchaButton` shows the
 * popups by the same names. A builder reads the running game from `UserGatcha`, settles for a
 * short notice when its own game is not there, and otherwise puts a view on the root and hands it
 * the widgets. Paying, drawing and granting are left to those views.
 */
#include "progression/gacha/views/gacha_layout.h"

#include "definitions/game/game_sounds.h"
#include "engine/tween/node_tweens.h"
#include "progression/feature_layout.h"
#include "progression/gacha/user_gatcha.h"
#include "progression/gacha/views/ui_lucky_boxes.h"
#include "progression/gacha/views/wheel_layout.h"
#include "progression/milestones/milestones_layout.h"
#include "progression/shops/views/shops_layout.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

void SayNotRunning(Node& panel, std::string_view icon) {
    Icon(panel, icon, 240)->grayscale = true;
    Text(panel, "Not today. Come back soon!");
}

/// The player's money beside the time that the game has left, which is returned.
UICountDownTime& AddHeader(Node& panel, const PriceConfig& cost) {
    const auto header = Row(panel, 56);
    // A cost without a currency leaves the countdown alone in the row.
    if (cost.Currency()) CurrencyCounter(header, cost.currencyId);
    return CountdownPill(header).Width(380);
}

UISpinPointProgress& AddPointBar(Node& panel, const SpinDetail& detail) {
    const auto well = Well(panel).Named("Points").Size(kFeatureWidth, 210);
    auto& points = well.Add<UISpinPointProgress>();
    DressMilestoneBar(points, {"SpinMilestone", [](Node& root) { DressMilestone(root.Add<UISpinPointReward>()); }});
    // The wheel stands in when the detail brings no icon of its own.
    Picture(well, detail.pointIcon ? detail.pointIcon : Sprite("icons/wheel"), 104).At(kLeft, 88, 20);
    return points;
}

void AddSpinButtons(Node& panel, UISpin& view) {
    const auto buttons = Row(panel, 40).Size(kFeatureWidth, 150);
    // Both prices and the text of the second sticker start empty. `UISpin::UpdateUI` fills them
    // through the handles set here, as the single price changes with the free spin.
    const auto once = PriceButton(buttons, "spinButton", {}).Width(370);
    Sticker(*once.body, "Spin", 140).At(kTopLeft, 40, 2).Turned(8);
    view.spinButton = once;
    view.price = PriceOn(once);

    const auto many = PriceButton(buttons, "multiSpinButton", {}, Flavor::Blue).Width(370);
    view.multiSpinText = Sticker(*many.body, {}, 140).At(kTopLeft, 40, 2).Turned(8).label;
    view.multiSpinButton = many;
    view.multiSpinPrice = PriceOn(many);

    // It stands in for the buttons while they are hidden.
    Node& cheer = Title(buttons, "Good luck!", 84, EdgeOf(Flavor::Strawberry)).Hidden();
    view.onSpinStart.Add(cheer, [&cheer] { cheer.SetActive(true); });
    // `UISpin` updates its buttons before it raises `onSpinStop`, so a visible spin button means
    // that the run is over. In a multi-spin of 5, the cheer stays up after the first four stops
    // and goes after the fifth. The node is captured rather than `once`, a local that is gone by
    // then.
    view.onSpinStop.Add(cheer,
                        [&cheer, &button = once.GetNode()](UISpinItem&) { cheer.SetActive(!button.ActiveSelf()); });
}

void BuildPrizeWheelPopup(Node& root) {
    const auto panel = FeaturePopup(root, "Prize Wheel", Flavor::Strawberry);
    const SpinPtr& spin = UserGatcha::Ins().Spin();
    // The frame and its close button are there already, so the player can still leave.
    if (!spin) return SayNotRunning(panel, "wheel");

    // The detail must exist here. `UserGatcha::OnLoad` drops a saved wheel that has none.
    const SpinDetail& detail = *spin->Detail();
    auto& view = root.Add<UISpin>();
    view.countDownTime = AddHeader(panel, detail.cost);
    // Otherwise `progress` stays null, which `UISpin` allows for.
    if (detail.pointEnabled && !detail.pointRewards.empty()) view.progress = AddPointBar(panel, detail);
    PrizeWheel(panel, view, detail);
    AddSpinButtons(panel, view);
}

/// Pops the prize out of a box that has just been opened.
class PoppingBoxes : public UILuckyBoxesController {
public:
    void OnBoxClicked(UILuckyBox& view) override {
        // Read before the base call, which may open the box. Afterwards a box that was open all
        // along looks the same as one just paid for, and would pop again on each click.
        const bool wasOpen = view.LuckyBox()->Opened();
        UILuckyBoxesController::OnBoxClicked(view);
        if (wasOpen) return;
        if (view.LuckyBox()->Opened()) {
            Audio::Ins().Play("Sfx", SFXDefine::kGiftOpen);
            // Starts from nothing, so that the tween has the whole growth to show. `OutBack` goes
            // a little past full size before it settles.
            view.reward->GetNode().SetLocalScale(0);
            TweenScale(view.reward->GetNode(), 1, 0.4).SetEase(Ease::OutBack);
        } else {
            // A box that is still closed after the base call could not be paid for.
            Audio::Ins().Play("Sfx", SFXDefine::kShowError);
        }
    }
};

void BuildLuckyBox(Node& root) {
    auto& box = root.Add<UILuckyBox>();
    const auto button = PlainButton(root, "openButton");
    box.openButton = button;
    box.closeNode = Card(*button.body).Named("Closed");
    Picture(*box.closeNode, "ui/glow", 240).Tint(kStrawberry).At(0, 8);
    Icon(*box.closeNode, "gift", 176).At(0, 10);
    // Both faces lie on the same button. `UILuckyBox::SetData` shows one and hides the other, by
    // whether the box is open.
    box.openedNode = Surface(*button.body, "ui/card_gold").Named("Opened").Hidden();
    box.reward = RewardRow(*box.openedNode, {.size = 180, .spacing = -110}).At(0, 8);
}

void BuildLuckyBoxesPopup(Node& root) {
    const auto panel = FeaturePopup(root, "Lucky Boxes", Flavor::Blue);
    const LuckyBoxesPtr& boxes = UserGatcha::Ins().LuckyBoxes();
    if (!boxes) return SayNotRunning(panel, "gift");

    auto& view = root.Add<PoppingBoxes>();
    view.countDownTime = AddHeader(panel, boxes->Detail()->cost);
    view.boxContainer = Tiles(panel, 3, {260, 260});
    // The first box view, which the container has to hold before the controller fills its list.
    Instantiate({"LuckyBox", BuildLuckyBox}, *view.boxContainer);

    const auto footer = Row(panel, 16);
    Heading(footer, "Open a box:");
    // The controller uses its price without a null check, so this part can't be left out as the
    // countdown can.
    view.price = footer.Add<UIPrice>();
    view.price->icon = Icon(footer, "coin", 76);
    view.price->priceText = Heading(footer, {}, 60);
    view.price->color = kCocoa;
    view.price->cantPayColor = kCherry;
}

}  // namespace

Placed<UIGatchaButton> theme::GatchaButton(Node& parent) {
    const auto button = PlainButton(parent, "gatchaBtn").Size(190);
    Node& body = *button.body;
    auto& view = button.Add<UIGatchaButton>();
    view.button = button;
    view.onSpinClick.Add(view, [] { BasePopup::Show(kPrizeWheelPopup); });
    view.onLuckyBoxClick.Add(view, [] { BasePopup::Show(kLuckyBoxesPopup); });

    Picture(body, "ui/round_cream", 190);
    // Both icons share one spot and start hidden, until `UIGatchaButton::OnNotify` shows that of
    // the running game.
    view.spinNode = Icon(body, "wheel", 130).Named("Wheel").At(0, 10).Hidden();
    view.luckyBoxesNode = Icon(body, "gift", 124).Named("Boxes").At(0, 10).Hidden();
    view.countDownTime = CountdownOn(Title(body, {}, 44).Width(230).At(kBottom, 0, -8));
    return Place(view);
}

void RegisterGachaTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kPrizeWheelPopup, BuildPrizeWheelPopup);
    Templates::Ins().Add(TemplateKind::Popup, kLuckyBoxesPopup, BuildLuckyBoxesPopup);
}

}  // namespace pelora

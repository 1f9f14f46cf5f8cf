/*
 * Builds the node trees of the seven popups that RegisterRunPopups registers. Each builder adds
 * the popup's component to the root, creates the widgets and stores them in the component's
 * handles, through which the popup classes reach them. A handle that a popup uses without a check,
 * such as closeBtn in OutOfSpacePopup::OnCreate, therefore has to be filled here. The booster rows
 * are generated from kBagBoosters, so its entries decide which tiles exist.
 */
#include "ads/widgets/ads_layouts.h"
#include "board/game_manager.h"
#include "engine/core/template.h"
#include "engine/graphics/visual_tweens.h"
#include "foundation/timing/tick_interval.h"
#include "platform/app_info.h"
#include "screens/ads/popup_ads.h"
#include "screens/booster_tile.h"
#include "screens/flow/damaged_data_popup.h"
#include "screens/flow/no_internet_popup.h"
#include "screens/flow/splash_view.h"
#include "screens/ingame/level_bar.h"
#include "screens/run/game_over_popup.h"
#include "screens/run/level_play_popup.h"
#include "screens/run/loading_popup.h"
#include "screens/run/out_of_space_popup.h"
#include "screens/run/use_booster_popup.h"
#include "screens/screen_layouts.h"
#include "screens/shop/free_gifts.h"
#include "screens/shop/offer_layout.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

// Shared by the wells, stages and strips of the framed popups, so that their edges line up.
constexpr float kWellWidth = 772;

// Builds one tile with its buy button, and returns the component so that the popup can list it.
LevelPlayBooster& AddBoosterChoice(Node& row, const BagBooster& booster) {
    constexpr Vec2 kSize{220, 260};
    Node& cell = Box(row, booster.name).Size(kSize.x, kSize.y);
    const auto tile = BoosterTile(cell, booster, "choose", kSize);

    // The golden card lies between the plain one and the picture.
    Node& chosen = Surface(*tile.body, "ui/card_gold").Named("chosenBG");
    chosen.SetSiblingIndex(1);
    Icon(Picture(chosen, "ui/round_green", 80).At(kTopRight, -14, -14), "check", 52).At(0, 3);

    const auto buy = PriceButton(cell, fmt::format("buy{}Btn", booster.name), std::to_string(LevelPlayBooster::kPrice),
                                 Flavor::Gold);
    buy.Size(208, 88).At(kBottom, 0, 36);

    auto& choice = cell.Add<LevelPlayBooster>();
    // The values follow the field order of BoosterUI: stat, boosterBtn, chosenBG, textAmountGO,
    // boosterTextAmount, buyWithCoinBtn. A field inserted there shifts them. isChosen is left out
    // and starts as false.
    choice.boosterUI = {booster.stat, tile, chosen, tile.badge, tile.amount, buy};
    return choice;
}

void AddFreeBoosters(Node& panel) {
    Node& row = ListRow(panel).Named("FreeBoosters").Size(kWellWidth, 156);
    auto& pack = row.Add<UIStatAdsReward>(UIStatAdsReward::Kind::LevelPlay);
    Node& contents = Row(row, 30).Inside(kLeft, 36, 8);
    for (const BagBooster& booster : kBagBoosters) {
        pack.statIds.push_back(booster.stat);
        // The amount is read from the component, so the label follows its setting, but only once,
        // while the row is built.
        Number(Picture(contents, booster.icon, 104), fmt::format("+{}", pack.amount), 40).At(kBottomRight, -10, 16);
    }
    pack.uIRewardAdsButton = RewardAdButton(row, "freeBoostersBtn").Size(270, 104).Inside(kRight, 22, 6);
    pack.uIRewardAdsButton->action = "level_play_pack";
    // The listener is registered with pack, a component of the same row that the lambda captures
    // by reference.
    pack.uIRewardAdsButton->onAdsRewarded.Add(pack, [&row] { Celebrate(row); });
}

void BuildLevelPlayPopup(Node& root) {
    const auto panel = PopupFrame(root, "Map 1");
    auto& popup = root.Add<LevelPlayPopup>();
    popup.titleText = panel.title;
    popup.listCloseButton = {panel.closeButton};

    Node& stage = Box(panel, "Donuts").Size(kWellWidth, 300);
    Sunburst(stage, 420);
    Picture(stage, "donuts/mint_3_whole", 200).At(-200, -24).Turned(14);
    Picture(stage, "donuts/yellow_3_whole", 200).At(200, -24).Turned(-14);
    Bob(Picture(stage, "donuts/pink_4_whole", 270), 12);

    const auto shelf = Column(panel, 34).Backed("ui/well").Pad({24, 26, 24, 32}).Width(kWellWidth);
    Heading(shelf, "Tap the boosters to take along", 44);
    Node& row = Row(shelf, 26);
    // The list keeps the order of kBagBoosters, which is also the order of the tiles in the row.
    for (const BagBooster& booster : kBagBoosters) popup.levelPlayBoosters.emplace_back(AddBoosterChoice(row, booster));

    AddFreeBoosters(panel);

    const auto play = IconButton(panel, "continueBtn", "play", "Play", Flavor::Green).Size(520, 164);
    Breathe(play);
    popup.continueBtn = play;
}

void BuildLoadingPopup(Node& root) {
    const auto cover = PopupOverlay(root);
    cover.backdrop->sprite = "scenes/splash";
    cover.backdrop->color = kWhite;
    // It fades as one picture, with nothing that scales.
    Node& screen = cover.backdrop->GetNode();
    cover.window->container = nullptr;

    Bob(Picture(screen, "scenes/donut_box").At(0, 190), 22);
    Heading(screen, "Six slices of a color make a donut!", 46).Size(960, 70).At(kBottom, 0, 320);
    auto& popup = root.Add<LoadingPopup>();
    const auto bar = PercentBar(screen, {760, 72}, Flavor::Strawberry).At(kBottom, 0, 220);
    popup.uIProgressBar = bar;

    // The bar's own label gives way to the dots.
    bar->progressText = nullptr;
    // bar.label still refers to the label after progressText was cleared, so the same label can
    // carry this text and the status below.
    bar.label->SetText("Loading");
    bar.Add<TickInterval>().interval = 0.25f;
    bar.Add<CustomBootStatusNode>().statusText = bar.label;
}

/// A crowded corner of the board, and the oven that would clear it.
Node& AddDishPattern(Node& stage) {
    constexpr std::array kDonuts{"pink", "mint", "brown", "yellow", "purple", "green"};
    Node& pattern = Box(stage, "dishPattern");
    Node& dishes = theme::Tiles(pattern, 3, {116, 116}, 0).At(kTop, -170, -150);
    for (std::size_t dish = 0; dish < kDonuts.size(); ++dish) {
        Node& plate = Picture(dishes, "board/dish");
        for (std::size_t slot = 0; slot < 4; ++slot) {
            // Each dish gets four slices, two of its own colour and two of the next, turned in
            // steps of 60 degrees so that a third of the circle stays free. For dish 5, slots 0
            // and 1 give index 5, green, and slots 2 and 3 give 6 % 6 = 0, pink; the modulo keeps
            // the last dish inside the array.
            Picture(plate, fmt::format("donuts/{}_1", kDonuts[(dish + slot / 2) % kDonuts.size()]), 94)
                .Turned(60.0f * static_cast<float>(slot + dish));
        }
    }
    // Dishes, arrow and oven share the height -150 and sit at x = -170, 58 and 226, so the picture
    // reads from left to right. The sunburst is added before the oven, to lie behind it.
    Icon(pattern, "iconArrow", 72).At(kTop, 58, -150);
    Sunburst(pattern, 320).At(kTop, 226, -150);
    Breathe(Picture(pattern, "tools/oven", 240).At(kTop, 226, -150));
    Text(pattern, "Revive, and the oven clears some room so you can keep baking!", 38)
        .Size(700, 110)
        .At(kBottom, 0, 82);
    return pattern;
}

// Makes a group that is both inactive and transparent. OutOfSpacePopup first activates the node
// and then fades alpha to 1; without the 0 here the warning would appear at once instead of fading
// in.
CanvasGroup& AddWarning(Node& stage, std::string name) {
    auto& group = Box(stage, std::move(name)).Hidden().Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

Node& AddGiftProgress(Node& stage) {
    // Has no CanvasGroup, unlike the two warnings: the popup just switches this node on once
    // progressLoss has faded out.
    Node& progress = Box(stage, "giftProgress").Hidden();
    Text(progress, "Your gifts get better the further you go!", 36).Size(720, 50).At(kTop, 0, -132);

    Node& row = Row(progress, 50).At(kBottom, 0, 160);
    const auto addGift = [&row](Sprite picture, std::string caption) -> Handle<Node> {
        Node& gift = Picture(row, picture, 180);
        // The cover is the same picture at the same size, drawn grey over the coloured one, so
        // hiding the cover is enough to show the gift in colour. The caption hangs on the gift and
        // not on the cover, and so stays visible either way.
        const auto cover = Picture(gift, picture, 180).Named("Grayscale");
        cover->grayscale = true;
        Heading(gift, std::move(caption), 36).Size(210, 44).At(kBottom, 0, -20);
        return cover;
    };
    const Handle<Node> lowest = addGift("board/gift_1", "Stage 2+");
    const Handle<Node> middle = addGift("board/gift_2", "Stage 6+");
    const Handle<Node> best = addGift("board/gift_3", "Stage 11+");
    // The order differs from the row on purpose of the component, which uncovers only the front
    // and the back entry: lowest must be first and middle last. In row order, the middle tier
    // would uncover the best gift.
    progress.Add<UIOutOfSpaceGiftGrayscale>().grayscaleObjects = {lowest, best, middle};
    return progress;
}

void BuildOutOfSpacePopup(Node& root) {
    const auto panel = PopupFrame(root, "Out of space!");
    auto& popup = root.Add<OutOfSpacePopup>();
    popup.closeBtn = panel.closeButton;

    // The pictures of all stages share this one box. Only dishPattern starts active; the others
    // wait hidden until the close button leads to them. "Are you sure?" stays on through the gift
    // stage, which is why its height of -66 leaves room for the gift text at -132.
    Node& stage = Well(panel).Size(kWellWidth, 440);
    popup.dishPattern = AddDishPattern(stage);
    popup.areYouSure = AddWarning(stage, "areYouSure");
    Heading(popup.areYouSure->GetNode(), "Are you sure?", 68).Tint(kCherry).At(kTop, 0, -66);
    popup.progressLoss = AddWarning(stage, "progressLoss");
    popup.customFillBar = LevelBar(popup.progressLoss->GetNode(), 716).At(0, -4);
    Text(popup.progressLoss->GetNode(), "You will lose your progress and go back to the last checkpoint.", 38)
        .Size(700, 110)
        .At(kBottom, 0, 82);
    popup.giftProgress = AddGiftProgress(stage);

    Node& boosters = Row(panel, 30).Named("availableBoostersGroup");
    // A tile is built for every bag booster. UIOutOfSpaceBooster then hides its own tile if the
    // booster was not chosen for the run or has run out.
    for (const BagBooster& booster : kBagBoosters) {
        const auto tile = BoosterTile(boosters, booster, "use", {200, 220});
        auto& offer = tile.Add<UIOutOfSpaceBooster>();
        offer.stat = booster.stat;
        offer.button = tile;
        offer.statAmountText = tile.amount;
    }

    // Uses the constant that OnReviveBtnClick compares the coins with, so the price shown and the
    // price checked agree.
    const std::string price = fmt::format("Revive  <sprite name=coin> {}", GameManager::kRevivePrice);
    Node& revives = Row(panel, 16);
    popup.reviveBtn = TextButton(revives, "reviveBtn", price).Size(456, 140);
    popup.reviveBtnAds = CustomRewardAdButton(revives, "reviveBtnAds", "Free").Size(300, 140);
    popup.reviveBtnAds->action = "revive";

    // The id and the strip must name the same package: OnShow looks the id up to decide whether
    // the strip is visible.
    popup.specialOfferPackId = Offers::kSpecialOffer;
    popup.specialOfferNode = OfferStrip(panel, "SpecialOffer", Offers::kSpecialOffer, kWellWidth);
}

void BuildGameOverPopup(Node& root) {
    const auto panel = PopupFrame(root, "Game over", {.ribbon = Flavor::Blue, .closeButton = false});
    auto& popup = root.Add<GameOverPopup>();

    Node& stage = Box(panel, "Box").Size(kWellWidth, 400);
    Sunburst(stage, 540);
    Picture(stage, "scenes/donut_box").Size(490, 400);

    const auto tally = Column(panel, 0).Backed("ui/well").Pad({24, 26, 24, 26}).Width(kWellWidth);
    Heading(tally, "Donuts made", 46);
    popup.matchesMadeText = Title(tally, "0", 130, EdgeOf(Flavor::Strawberry));
    popup.stageText = Heading(tally, {}, 46).Tint(kLatte);

    // The frame is made without a close button, so this button is the single entry of the list.
    popup.listCloseButton = {IconButton(panel, "continueBtn", "home", "Continue", Flavor::Green).Size(540, 150)};
    AddNativeAd(root, panel);
}

void BuildUseBoosterPopup(Node& root) {
    const auto overlay = PopupOverlay(root);
    auto& popup = root.Add<UseBoosterPopup>();
    // OnShow stops this group from catching touches and fades the backdrop out, which leaves the
    // board under it playable.
    popup.overlayCG = overlay.window->overlay;
    popup.overlayImage = overlay.backdrop;

    const auto card = InstructionCard(overlay);
    // The group sits on the whole card, so HideTitleLayout fades icon, texts and close button
    // together.
    popup.titleLayoutCG = card.Add<CanvasGroup>();
    popup.boosterIcon = card.icon;
    popup.titleText = card.title;
    popup.descriptionText = card.description;
    popup.listCloseButton = {CloseButton(card).Size(96).Inside(kTopRight, 18, 16)};
}

void BuildDamagedDataPopup(Node& root) {
    const auto panel = PopupFrame(root, "Damaged save", {.ribbon = Flavor::Blue});
    auto& popup = root.Add<DamagedDataPopup>();
    popup.listCloseButton = {panel.closeButton};

    Icon(panel, "warning", 180);
    Text(panel, "Some of your saved data was found damaged.");
    auto kept = Column(panel, 12).Backed("ui/well").Pad({32, 28, 32, 28}).Width(kWellWidth);
    // The text is narrower than the well by its paddings of 32 on both sides: 772 - 64 = 708.
    popup.damagesText = Text(kept, {}, DamagedDataPopup::kTextSize).Width(kWellWidth - 64);
    Caption(kept, "Your data folder:");
    popup.folderText = Text(kept, {}, 30).Width(kWellWidth - 64);
    // AppInfo may be absent from the world; the folder text then stays empty.
    if (const AppInfo* app = World::Current().Find<AppInfo>()) {
        popup.folderText->SetText(DamagedDataPopup::FolderLines(app->dataFolder));
    }
    // Added to the list rather than assigned, so the frame's own close button keeps working beside
    // OK.
    popup.listCloseButton.push_back(TextButton(panel, "okBtn", "OK", Flavor::Green).Size(360, 128));
}

void BuildNoInternetPopup(Node& root) {
    const auto panel = PopupFrame(root, "No connection", {.ribbon = Flavor::Blue});
    auto& popup = root.Add<NoInternetPopup>();
    popup.listCloseButton = {panel.closeButton};

    Breathe(Icon(panel, "no_connection", 280));
    Text(panel, "The bakery cannot reach the internet. Please check your connection.");
    // Retry is not in listCloseButton; it runs CheckInternet on the popup instead.
    IconButton(panel, "retryBtn", "refresh", "Retry", Flavor::Green)
        ->onClick.Add(&popup, &NoInternetPopup::CheckInternet);
}

}  // namespace

// Hands over the builders without calling them. The names are the kName constants that the popups,
// such as LoadingPopup, also pass to BasePopup::Show, so the two sides cannot drift apart.
void RegisterRunPopups() {
    Templates& templates = Templates::Ins();
    templates.Add(TemplateKind::Popup, LevelPlayPopup::kName, BuildLevelPlayPopup);
    templates.Add(TemplateKind::Popup, LoadingPopup::kName, BuildLoadingPopup);
    templates.Add(TemplateKind::Popup, OutOfSpacePopup::kName, BuildOutOfSpacePopup);
    templates.Add(TemplateKind::Popup, GameOverPopup::kName, BuildGameOverPopup);
    templates.Add(TemplateKind::Popup, UseBoosterPopup::kName, BuildUseBoosterPopup);
    templates.Add(TemplateKind::Popup, NoInternetPopup::kName, BuildNoInternetPopup);
    templates.Add(TemplateKind::Popup, DamagedDataPopup::kName, BuildDamagedDataPopup);
}

}  // namespace pelora

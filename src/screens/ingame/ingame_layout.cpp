/*
 * Builds the node tree of the ingame screen and hands its parts to IngameView, which gives them
 * their behaviour. BuildIngameView creates the view first, then passes it to the helpers, and each
 * stores its buttons, groups and texts in the view's fields. What the view later relies on is
 * settled here: the order of children, which nodes start hidden, and which components sit on them.
 * Boosters in the bag share one gift animation controller, so it is made before them. The
 * developer's panel joins only when the configuration enables cheats.
 */
#include "board/effects/anim_custom_config.h"
#include "board/effects/collect_card_animation.h"
#include "board/game_manager.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/screens/view.h"
#include "engine/tween/node_tweens.h"
#include "screens/booster_tile.h"
#include "screens/collection/collection_layout.h"
#include "screens/gifts/gifts_layout.h"
#include "screens/ingame/booster_counts.h"
#include "screens/ingame/cheat_panel.h"
#include "screens/ingame/custom_notification.h"
#include "screens/ingame/ingame_view.h"
#include "screens/ingame/level_bar.h"
#include "screens/rewarded/reward_ads_custom.h"
#include "screens/screen_events.h"
#include "screens/screen_layouts.h"
#include "screens/screen_locations.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

constexpr float kTopBarHeight = 256;

// The board is tall and narrow, so the tools stand beside its foot and take none of its height. The field is narrowed
// by enough that they stand between the board and the screen's edge, with room on both sides.
constexpr float kToolSize = 136;
constexpr float kToolMargin = 14;
// Tools are placed by their centre: 14 + 68 = 82 from the screen's side leaves the 14 margin free
// outside a tool.
constexpr float kToolInset = kToolMargin + kToolSize / 2;
// Row 0 is centred at 440 and row 1 at 620. With tools 136 high, 44 stays free between them.
constexpr float kToolRow = 440;
constexpr float kToolSpacing = 180;
constexpr float kFieldSide = 76;

void AddTopBar(Node& content, IngameView& view) {
    Node& bar = Surface(content, "ui/top_bar").Named("topBar").Size(kScreenSize.x, kTopBarHeight).Inside(kTop);
    view.topBar = bar;

    const auto coins = CoinCounter(bar, "addCoinBtn").Size(280, 76).Inside(kTopLeft, 44, 22);
    view.addCoinBtn = coins.addButton;
    CoinFlight<AnimCustomConfig>(content, coins);

    view.settingsBtn = RoundButton(bar, "settingsBtn", "settings").Size(104).At(kTopRight, -72, -62);
    const auto collection =
        RoundButton(bar, "collectionBtn", "collection", Flavor::Cream).Size(104).At(kTopRight, -192, -62);
    view.collectionBtn = collection;
    CollectionBadge(collection);
    view.CollectCardAnim = FlightOrigin(content).Add<CollectCardAnimation>();
    // Cards fly to the collection button's icon, so the button has to exist before this.
    view.CollectCardAnim->target = collection.icon->GetNode();

    view.pieProgressFillbar = PieBar(bar).Width(380).At(kTop, 40, -62);
    view.levelProgressFillbar = LevelBar(bar, 1016).At(kTop, 0, -166);
    view.x2Popup = Picture(bar, "boosters/x2", 88).Named("x2Popup").At(kBottom, 0, 16);
    Breathe(*view.x2Popup, 0.14f);
}

// The corner settles the side: a tool at the left is moved inwards by a positive offset, any other
// by a negative one. Rows count upwards from 0.
PlacedButton ToolButton(Node& bar, std::string name, Sprite picture, Vec2 corner, int row) {
    auto button = RoundButton(bar, std::move(name), "star", Flavor::Cream).Size(kToolSize);
    button.At(corner, corner == kBottomLeft ? kToolInset : -kToolInset,
              kToolRow + kToolSpacing * static_cast<float>(row));
    // Takes the place of the "star" icon that the button was created with.
    button.icon->sprite = std::move(picture);
    button.icon->GetNode().SetLocalScale(1.12f);
    return button;
}

/// Lies over a count that has run out, in the count's corner, and offers an ad that `reward` pays for.
Node& FreeAdMark(Node& body, Callback<> reward, Vec2 corner = kTopRight) {
    constexpr float kMark = 72;
    // A mark in a left corner keeps within the tool's width, off the screen's edge.
    const float x = corner == kTopLeft ? kMark / 2 : -14;
    // Centred 36 inwards, a mark of 72 begins exactly at the tool's left edge. At the right it is
    // centred 14 inwards and so sticks out by 22.
    Node& mark = Picture(body, "ui/round_blue", kMark).Named("freeAdsNode").At(corner, x, -14);
    auto& offer = mark.Add<RewardAdsCustom>();
    offer.readyNode = Icon(mark, "ad", 48).At(0, 3);
    offer.notReadyNode = Icon(mark, "clock", 48).At(0, 3);
    offer.action = "free_booster";
    offer.onAdsRewarded.Add(std::move(reward));
    return mark;
}

void AddShuffleAndX2(Node& bar, IngameView& view) {
    const auto shuffle = ToolButton(bar, "shuffleBtn", "boosters/shuffle", kBottomLeft, 0);
    const auto price = Surface(*shuffle.body, "ui/pill").Size(120, 48).At(kBottom, 0, -2);
    price->patternScale = 0.6f;
    // The label is made from the game's own price constant, so the two cannot drift apart.
    Heading(price, fmt::format("<sprite name=coin>{}", GameManager::kShufflePrice), 32).Fill({8, 2, 8, 4});
    view.shuffleBtn = shuffle;

    const auto x2 = ToolButton(bar, "boosterX2", "boosters/x2", kBottomLeft, 1);
    // On the outer corner, clear of the board, and within the tool's width.
    const auto badge = Badge(*x2.body).At(kTopLeft, 32, -16);
    auto& count = badge.Add<UIUserStat>();
    count.target = badge.label;
    auto& offer = x2.Add<UICustomUserStatX2>();
    // The badge and the ad offer get their stat in one assignment: the number shown and the stock
    // that decides about the offer must be the same booster's.
    offer.stat = count.stat = UserProperty::kBoosterX2;
    offer.freeAdsNode = FreeAdMark(*x2.body, {&offer, &UICustomUserStatX2::Reward}, kTopLeft);
    view.boosterX2 = x2;
}

void AddOverlay(Node& bar, IngameView& view) {
    // The bottom margin is negative, so the overlay reaches a screen's height below the bar's
    // lower edge.
    const auto overlay = Backdrop(bar).Named("OverlayNode").Fill({0, 0, 0, -kScreenSize.y}).Hidden();
    // The view requires this button when it is created, and closes the bag on its click.
    overlay.Add<Button>();
    view.OverlayNode = overlay.Add<CanvasGroup>();
    view.OverlayNode->alpha = 0;
    // Must stay the overlay's first child, because the view shows and hides the title as Child(0).
    // Measured from the lowered bottom edge, the screen's height cancels out and leaves 440 + 280
    // = 720 above the bar's own.
    Title(overlay, "Pick a booster!", 84).At(kBottom, 0, kScreenSize.y + kToolRow + 280);
}

void AddBagButton(Node& bar, IngameView& view) {
    const auto bag = ToolButton(bar, "boosterBagBtn", "icons/booster_bag", kBottomRight, 0);
    bag.face->sprite = "ui/round_gold";
    view.boosterBagBtn = bag;
    view.BoosterBagUIParticleGO = Twinkles(bag, {kToolSize, kToolSize}).Hidden();

    auto& hint = bag.Add<Animator>();
    hint.playOnEnable = "hint";
    hint.Define("hint", [&icon = bag.icon->GetNode()] {
        return Sequence(icon).Append(TweenShakeRotation(icon, 0.6, 22)).AppendInterval(0.5).SetLoops(Tween::kForever);
    });
    // The hint would play as soon as the button is enabled, and it loops without end. It stays off
    // until the view's SetBoosterBagHint switches it on together with the twinkles.
    hint.SetEnabled(false);
    view.BoosterBagAnimator = hint;
}

// Makes one booster of the bag with its count, ad mark and gift target. The count is also listed
// in the view's uiUserStats, through which the view hides boosters not chosen for the run and
// refreshes the numbers; one left out of the list would miss both.
Button& AddBagBooster(Node& shelf, const BagBooster& booster, IngameView& view, GiftBoosterAnimationController& gift) {
    constexpr Vec2 kSize{220, 240};
    Node& cell = Box(shelf, booster.name).Size(kSize.x, kSize.y);
    const auto tile = BoosterTile(cell, booster, "booster", kSize);
    auto& count = cell.Add<UICustomUserStat>();
    count.stat = booster.stat;
    count.amountNode = tile.badge;
    count.txtAmount = tile.amount;
    // An ad watched on this mark pays through the count's own Reward, which adds one to the stat
    // set above.
    count.freeAdsNode = FreeAdMark(*tile.body, {&count, &UICustomUserStat::Reward});
    count.boosterAnimationController = gift;
    view.uiUserStats.emplace_back(count);
    return tile;
}

void AddBagContent(Node& bar, IngameView& view, GiftBoosterAnimationController& gift) {
    const auto shelf = Row(bar, 28).Named("boosterLayout").Backed("ui/panel").Pad({64, 66, 64, 64});
    // The pivot is at the right, so the shelf grows leftwards as boosters are shown. Its right
    // edge lies 164 from the screen's side; the bag button ends at 150.
    shelf.At(kBottomRight, -2 * kToolInset, kToolRow).GetNode().SetPivot(kRight);
    view.boosterLayout = shelf.Add<CanvasGroup>();
    // Starts invisible, to match a closed bag; the view fades it in when the bag opens.
    view.boosterLayout->alpha = 0;

    // Names the entries by position and compiles only while there are exactly three. Reordering
    // them would tie the view's buttons to the wrong boosters.
    const auto& [pipingBag, brush, hammer] = kBagBoosters;
    view.boosterPipingBagBtn = AddBagBooster(shelf, pipingBag, view, gift);
    view.boosterBrushBtn = AddBagBooster(shelf, brush, view, gift);
    view.boosterHammerBtn = AddBagBooster(shelf, hammer, view, gift);
    view.emptyBagHint = Text(shelf, "Your bag is empty. Choose boosters when you start your next run!").Size(640, 170);
}

ParticleStyle Confetti() {
    return {.sprites = {"fx/confetti", "fx/sprinkle", "fx/confetti"},
            .colors = {kStrawberry, kGold, kGreen, kWhite, Color::Hex(0x5FE3DC), Color::Hex(0xB285FF)},
            .burst = 60,
            .lifetime = {1, 1.5f},
            .speed = {500, 1400},
            .spin = {-400, 400},
            .gravity = {0, -900},
            .drag = 2};
}

void AddLevelUpNotice(Node& content, IngameView& view) {
    Node& notice = Box(content, "levelUpNoti").Size(0).At(kTop, 0, -680).Hidden();
    // Lets taps through to the board while the notice is up.
    notice.Add<CanvasGroup>().blocksRaycasts = false;
    Sunburst(notice, 820);
    Box(notice, "Confetti").Add<ParticleEmitter>(Confetti());
    Icon(notice, "star", 440).At(0, 50);
    view.levelUpText = Title(notice, "2", 170).Size(220, 200).At(0, 46);
    Ribbon(notice, "Level up!", {660, 164}).At(0, -170);
    view.levelUpNoti = notice;

    auto& animator = notice.Add<Animator>();
    animator.playOnEnable = "grow";
    // Grows, holds and shrinks in 0.4 + 1 + 0.25 = 1.65 seconds. It plays whenever the notice is
    // enabled, so the view shows it by activating the node.
    animator.Define("grow", [&notice] {
        notice.SetLocalScale(0);
        return Sequence(notice)
            .Append(TweenScale(notice, 1, 0.4).SetEase(Ease::OutBack))
            .AppendInterval(1)
            .Append(TweenScale(notice, 0, 0.25).SetEase(Ease::InBack));
    });
    // The view's rating request waits for the notice to be inactive, so the notice has to switch
    // itself off here.
    animator.onFinished.Add(notice, [&notice](const std::string&) { notice.SetActive(false); });
}

void BuildToast(Node& root) {
    const auto look = NoticeLook(root);
    auto& toast = root.Add<CustomNotification>();
    toast.title = look.title;
    toast.description = look.description;
    toast.icon = look.icon;
}

}  // namespace

void BuildIngameView(Node& root) {
    root.Add<Canvas>();
    auto& screen = root.Add<View>();
    screen.showOn = {ScreenEvents::kGoToIngame};
    screen.hideOn = {ScreenEvents::kBackToMain};

    Node& content = AddViewContent(root);
    auto& view = root.Add<IngameView>();
    ScreenLocations::Mark(root, ScreenLocations::kBoard);
    auto& gift = GiftBoosterAnimationController::AddTo(Box(root, "BoosterGift"));
    // Begins 12 above the lower edge of the top bar, at 244. The view passes this area to the game
    // as the board's space.
    view.fieldArea = Box(content, "fieldArea").Fill({kFieldSide, kTopBarHeight - 12, kFieldSide, 0});
    AddTopBar(content, view);
    view.lessonCard = InstructionCard(content, "donuts/pink_1_whole", "Drag a dish onto the board",
                                      "Neighbours swap slices. Six of one color make a donut!")
                          .Hidden();

    view.bottomBar = Box(content, "bottomBar");
    AddShuffleAndX2(*view.bottomBar, view);
    // Added after shuffle and X2 but before the bag: later siblings lie on top, so the overlay
    // covers those two tools and leaves the bag's button and shelf in reach.
    AddOverlay(*view.bottomBar, view);
    AddBagButton(*view.bottomBar, view);
    AddBagContent(*view.bottomBar, view, gift);

    AddLevelUpNotice(content, view);
    view.notificationsManager = Column(content, 12).Named("Toasts").Inside(kTop, 0, kTopBarHeight).Add<ToastFeed>();
    view.notificationsManager->toastTemplate = {"Toast", BuildToast};
    // Toasts come one after another, so that each is read.
    view.notificationsManager->maxVisible = 1;
    // Comes last, so that the panel lies over the rest of the content.
    if (GlobalConfig::Ins().CheatEnabled()) CheatPanel::AddTo(content);
}

}  // namespace pelora

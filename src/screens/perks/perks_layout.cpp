/*
 * Builds the perk table from code: a column of ticket buttons, each with a reel, its texts and the
 * parts that animate it. A reel's items are only described here, as templates that
 * `InfiniteScroll` builds later. The builders wire the components to one another through handles,
 * and `ReelFlourish` then reads the reel's state every frame to drive the decoration.
 */
#include "screens/perks/perks_layout.h"

#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/visual_tweens.h"
#include "screens/bag_boosters.h"
#include "screens/celebration.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "ui/hud/user_texts.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

constexpr int kMostPerks = 3;
/// The side of a reel's window, and of each item.
constexpr float kWindow = 184;
// A centred picture leaves 14 of the window's 184 free on each side.
constexpr float kIconSize = 156;
constexpr Color kInk = Color::Hex(0x2C1A22);

// These go on every reel as its `StatPrefabs`, so the list must not be empty. A stat added here
// also needs its action in `GiftBoosterActionMapper`.
constexpr std::array kGiftBoosters{
    UserProperty::kBoosterShovel,   UserProperty::kBoosterPinwheel,    UserProperty::kBoosterPaint,
    UserProperty::kBoosterGlove,    UserProperty::kBoosterOven,        UserProperty::kBoosterScissors,
    UserProperty::kBoosterPalette,  UserProperty::kBoosterEraser,      UserProperty::kBoosterSpoon,
    UserProperty::kBoosterFlourBag, UserProperty::kBoosterGoldenShovel};

/// Dresses a reel according to what it is doing: bulbs that race and streaks while it spins, and a pop when it lands.
class ReelFlourish final : public Component {
public:
    // Uses its handles without a test, so all of them must be set before the first update.
    void OnUpdate() override {
        const float speed = reel->isAutoScrolling ? reel->currentScrollSpeed : 0;
        // Fully opaque at `kMinSpeed` or faster, half faded at half that speed, and invisible when
        // the reel is not scrolling by itself.
        streaks->color.a = Clamp01(speed / SnapToItem::kMinSpeed);
        // `blink_` runs from 0 to 1 and starts over: 6 times a second in a spin, 1.2 times at
        // rest. The bulbs turn at each half, so about every 0.08 or 0.42 seconds.
        blink_ = Repeat(blink_ + Time::Delta() * (reel->isAutoScrolling ? 6 : 1.2f), 1);
        bulbs->SetLocalRotation(blink_ < 0.5f ? 0 : 90);
        // The question marks stand in for the perk's name, and show just while the name is hidden.
        suspense->SetActive(!reel->perkName->GetNode().ActiveSelf());

        // Lets only the frame pass in which the reel turns from not snapped to snapped. The
        // exchange has to come first: behind the other test it would be skipped while the reel
        // turns, `wasSnapped_` would stay true, and later landings would get no pop.
        if (std::exchange(wasSnapped_, reel->isSnapped) || !reel->isSnapped) return;
        TweenPunchScale(*window, 0.16f, 0.4f, 6, 0.4f);
        stars->Play();
    }

    Handle<SnapToItem> reel;
    Handle<Node> window;
    Handle<Image> streaks;
    Handle<Node> bulbs;
    Handle<Node> suspense;
    Handle<ParticleEmitter> stars;

private:
    float blink_ = 0;
    bool wasSnapped_ = false;
};

// For sprite paths, which spell colours in small letters: "Pink" would give "donuts/pink_card".
// The name must not be empty, as its first letter is written to.
std::string LowerName(ColorType color) {
    std::string name(ColorName(color));
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

// Puts the `UIUserStat` on the item's root, where `InfiniteScroll` looks for it; without it the
// item would be left off the reel.
Placed<Image> ReelItem(Node& root, UserStatId stat, Sprite picture) {
    Place(root).Size(kWindow).Add<UIUserStat>().stat = stat;
    return Picture(root, std::move(picture), kIconSize);
}

// A stat that the config does not know still gives an entry, only with an empty picture.
DefaultItemStatRectTransform BoosterEntry(UserStatId stat) {
    const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(stat);
    const Sprite picture = booster ? booster->BoosterIcon : Sprite();
    // Captures by value, since the template runs this after `BoosterEntry` has returned, and once
    // for each copy on the reel.
    const auto build = [stat, picture](Node& root) {
        const auto icon = ReelItem(root, stat, picture);
        // Only the eraser and the paint go on from here, to get a picture for each slice colour
        // that they may draw.
        if (!GiftBoosterActionMapper::CheckIfByColorBoosterIsSelected(stat)) return;
        auto& colored = root.Add<UIPerkItemColor>();
        colored.IconImg = icon;
        const std::string tool = stat == UserProperty::kBoosterPaint ? "boosters/paint_" : "boosters/eraser_";
        for (const ColorType color : kSliceColors)
            colored.PotRemoveByColors.push_back({color, tool + LowerName(color)});
    };
    return {stat, {"BoosterPerk", build}, picture};
}

CardStatRectTransform CardEntry(ColorType color) {
    const UserStatId stat = GiftBoosterActionMapper::CardStatOf(color);
    const auto build = [stat, color](Node& root) {
        ReelItem(root, stat, "donuts/" + LowerName(color) + "_card").Turned(6);
        // "+1" only fills the label until `UIPerkItemCard` writes the amount that it draws.
        root.Add<UIPerkItemCard>().cardAmountText = Number(root, "+1", 60).Tint(kGold).Inside(kBottomRight, 10, 8);
    };
    return {color, stat, {"CardPerk", build}};
}

// Fills the three lists with all that the reel could ever offer; `InfiniteScroll` picks from them
// by the player's state when it is enabled.
InfiniteScroll& Reel(Node& window) {
    auto view = ScrollArea(window, 0).Named("Reel").Size(kWindow);
    auto& reel = view.Add<InfiniteScroll>();
    reel.scrollRect = view;
    reel.VLG = view->content->Require<VerticalLayoutGroup>();
    for (const BagBooster& booster : kBagBoosters) reel.DefaultStatPrefabs.push_back(BoosterEntry(booster.stat));
    for (const ColorType color : kSliceColors) reel.CardPrefabs.push_back(CardEntry(color));
    for (const UserStatId stat : kGiftBoosters) reel.StatPrefabs.push_back({BoosterEntry(stat)});
    return reel;
}

Placed<Node> SelectedMark(Node& body) {
    auto mark = Box(body, "SelectedNode").Hidden();
    Surface(mark, "perks/ticket_selected").Fill(-14);
    PopIn(Icon(mark, "check_green", 104).At(kTopRight, -34, -26));
    return mark;
}

void AddDescription(Node& body, SnapToItem& snap) {
    constexpr float kWidth = 496;
    // Starts 288 from the ticket's left edge, so a width of 496 ends at 784 of its 812.
    auto lines = Column(body, 0).Inside(kLeft, 288, 8);
    snap.perkName = Title(lines, {}, 58, kInk).Tint(kGold).Width(kWidth).Align(kLeft);
    snap.perkDescription = Title(lines, {}, 44, kInk).Width(kWidth).Align(kLeft);
    snap.perkDescription->style.wrap = true;
    // Thin, so that the name of a dark glaze does not drown in it.
    snap.perkDescription->outline.width = 2.2f;
    snap.perkDescription->shadow.offset = {};
    PopIn(snap.perkName->GetNode());
    PopIn(snap.perkDescription->GetNode());
}

// Makes one ticket and ties its parts together. The table, the item, the snap and the flourish
// refer to one another, so a part that is replaced has to be set in each of them.
UIPerkItem& PerkButton(UIPerkTable& table, std::string name) {
    auto button = PlainButton(table.GetNode(), std::move(name)).Size(812, 276);
    auto& item = button.Add<UIPerkItem>();
    item.button = button;
    item.table = table;
    Node& body = *button.body;
    Surface(body, "perks/ticket");
    item.SelectedNode = SelectedMark(body);

    auto& flourish = button.Add<ReelFlourish>();
    auto window = Box(body, "Window").Size(kWindow).At(kLeft, 142, 7);
    flourish.window = window;
    Picture(window, "perks/reel_drum");
    item.customStatImage = Picture(window, {}, kIconSize).Named("customStatImage");
    item.infScroll = Reel(window);
    flourish.streaks = Picture(window, "perks/reel_streaks");
    Picture(window, "perks/reel_frame");
    flourish.bulbs = Picture(window, "perks/reel_bulbs");
    flourish.stars = StarBurst(window);

    // Sits on the same node as the `InfiniteScroll`. The item and the flourish must hold this same
    // snap, or the pop would follow another reel than the one shown.
    auto& snap = item.infScroll->GetNode().Add<SnapToItem>();
    item.snapToItem = flourish.reel = snap;
    snap.infScroll = item.infScroll;
    snap.table = table;
    flourish.suspense = Title(body, "? ? ?", 96, kInk).Fill({280, 20, 36, 40});
    AddDescription(body, snap);
    return item;
}

}  // namespace

Placed<UIPerkTable> PerkTable(Node& parent) {
    auto column = Column(parent, 16).Named("PerkTable");
    auto& table = column.Add<UIPerkTable>();
    table.hands = column.Add<HandTutorialActive>();
    // Counts from 1 for the names, so "perkBtn1" is `perkItems[0]`.
    for (int i = 1; i <= kMostPerks; ++i) table.perkItems.emplace_back(PerkButton(table, fmt::format("perkBtn{}", i)));
    table.hands->perkItemBtnHand = HandHint(column, "perkItemBtnHand").At(kTopRight, -110, -205);
    return Place(table);
}

Placed<Node> HandHint(Node& parent, std::string name) {
    // As fractions of the picture: on 150 by 180 the fingertip lies at 40.5 and 169.2.
    constexpr Vec2 kFingertip{0.27f, 0.94f};
    // Without a size, the box is just the point to tap, and moving it never disturbs the hand's
    // own loop inside it.
    auto hint = Box(parent, std::move(name)).Size(0).Hidden();
    Node& hand = Picture(hint, "board/hand").Size(150, 180);
    hand.SetPivot(kFingertip);
    // The reference captured is to the node itself, not to a local copy, so it holds after this
    // function returns for as long as the node lives.
    LoopClip(hand, [&hand] { return TweenMove(hand, {22, -30}, 0.45, Space::Anchored); });
    return hint;
}

}  // namespace pelora::theme

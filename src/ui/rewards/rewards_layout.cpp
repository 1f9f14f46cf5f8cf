/*
 * Builds reward tiles and the rows that hold them. `DressTile` lays down the picture and name that
 * the three kinds of tile share, and each Build function adds its component and any extra parts.
 * The row functions hand such a builder to `TileList`, which puts one hidden tile below the list's
 * node.
 */
#include "ui/rewards/rewards_layout.h"

#include "ui/helpers/layout_helpers.h"
#include "ui/theme/hug.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

// A named tile is taller than wide: size 160 gives 160 by 201.6, which leaves 41.6 below the
// square for the name.
Vec2 TileSize(const RewardStyle& style) {
    return {style.size, style.size * (style.named ? 1.26f : 1)};
}

/// Builds the picture and the name that every kind of tile has, and returns the square.
template <class Tile>
Node& DressTile(Tile& tile, const RewardStyle& style) {
    Node& root = tile.GetNode();
    const float side = style.size;
    root.SetSize(TileSize(style));
    Node& square = Box(root, "Square").Size(side).Inside(kTop);
    if (style.backing) Surface(square, style.backing);

    // The picture shrinks on a backing so that a rim stays visible: for size 160 it is 102.4
    // instead of 131.2.
    const float picture = side * (style.backing ? 0.64f : 0.82f);
    tile.icon = Icon(square, "gift", picture).At(0, side * 0.09f);
    tile.prefabContainer = Box(square, "PrefabContainer").Size(picture).At(0, side * 0.09f);
    // The name may be wider than its tile: with the defaults it is 176 on 160, which uses 16 of
    // the 20 between neighbours.
    if (style.named)
        tile.nameText = Heading(root, {}, side * 0.18f).Size(side + style.spacing * 0.8f, side * 0.24f).Inside(kBottom);
    return square;
}

Placed<Label> Amount(Node& square, const RewardStyle& style) {
    const float side = style.size;
    // The floor keeps small tiles readable: size 100 would give 30 and gets 38.
    return Number(square, {}, std::max(side * 0.3f, 38.0f))
        .Width(side)
        .At(kBottom, 0, side * (style.backing ? 0.22f : 0.14f));
}

void BuildReward(Node& root, const RewardStyle& style) {
    auto& tile = root.Add<UIReward>();
    Node& square = DressTile(tile, style);
    tile.amountText = Amount(square, style);
    tile.prefixX = style.prefixX;
    if (style.info) tile.infoButton = RoundButton(square, "infoButton", "info").Size(64).At(kTopRight, -16, -16);
}

void BuildConsumedReward(Node& root, const RewardStyle& style) {
    auto& tile = root.Add<UIConsumedReward>();
    // `prefixX` is not passed on, because this view writes the "x" itself.
    tile.amountText = Amount(DressTile(tile, style), style);
}

void BuildUnlockContent(Node& root, const RewardStyle& style) {
    DressTile(root.Add<UIUnlockContent>(), style);
}

Node& Lines(Node& parent, const RewardStyle& style) {
    if (style.columns <= 0) return Row(parent, style.spacing);
    Node& node = parent.AddChild("Grid");
    node.Add<Hug>();
    auto& grid = node.Add<GridLayoutGroupExt>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = style.columns;
    // The cell includes the name line, so rows of named tiles do not overlap.
    grid.cellSize = TileSize(style);
    grid.spacing = Vec2(style.spacing);
    grid.alignment = kCenter;
    return node;
}

template <class List>
Placed<List> TileList(Node& parent, std::string name, void (*build)(Node&, const RewardStyle&),
                      const RewardStyle& style) {
    Node& lines = Lines(parent, style);
    // The plural name is built first, because the next statement moves `name` away.
    lines.SetName(name + "s");
    // The tile is inactive so that a list without data shows nothing. The builder captures its own
    // copy of `style`, though that is a reference here.
    Instantiate({std::move(name), [=](Node& root) { build(root, style); }}, lines).SetActive(false);
    return Place(lines.Add<List>());
}

}  // namespace

Placed<UIReward> RewardTile(Node& parent, RewardStyle style) {
    return Place(Instantiate({"Reward", [=](Node& root) { BuildReward(root, style); }}, parent).Require<UIReward>());
}

Placed<UIRewardDetail> RewardRow(Node& parent, RewardStyle style) {
    return TileList<UIRewardDetail>(parent, "Reward", BuildReward, style);
}

Placed<UIConsumedRewards> ConsumedRewardRow(Node& parent, RewardStyle style) {
    return TileList<UIConsumedRewards>(parent, "ConsumedReward", BuildConsumedReward, style);
}

Placed<UIUnlockContents> UnlockContentRow(Node& parent, RewardStyle style) {
    return TileList<UIUnlockContents>(parent, "UnlockContent", BuildUnlockContent, style);
}

void DressRewardNode(UIBaseRewardNode& node) {
    const auto button = PlainButton(Place(node).Size(240), "claimButton");
    Node& body = *button.body;
    Card(body);
    node.claimButton = button;
    node.claimNode = Surface(body, "ui/card_gold").Named("Claim");
    // The negative spacing makes neighbours overlap: two tiles of 170 take 280, not 340.
    node.reward = RewardRow(body, {.size = 170, .spacing = -60}).At(0, 8);
    node.lockedNode = Icon(body, "lock", 80).Named("Locked").At(kTopRight, -26, -26).Hidden();
    node.claimedNode = Icon(body, "check_green", 92).Named("Claimed").At(kTopRight, -26, -26).Hidden();
    // This must follow the assignments above, since it acts on `claimNode` and `claimButton`: it
    // hides the gold and disables the tap.
    node.SetCanClaim(false);
}

}  // namespace pelora::theme

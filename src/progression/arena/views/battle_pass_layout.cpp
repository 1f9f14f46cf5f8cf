/*
 * Builds the node trees of the battle pass: its popup, two kinds of list, the season line, the
 * progress card and the button that opens the popup. Each builder sizes its nodes, adds a view
 * component and fills in that component's handles, and the views then draw themselves from the
 * player's pass. MountPass makes the frame that both lists share, and the two list builders set
 * the templates from which rows are made later. RegisterBattlePassTemplates must have run before
 * the button is pressed, since the button asks for the popup by name.
 */
#include "progression/arena/views/battle_pass_layout.h"

#include "definitions/game/game_sounds.h"
#include "progression/feature_layout.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr float kWidth = kFeatureWidth;
constexpr float kRowHeight = 270;
constexpr float kHeaderHeight = 92;
/// From the middle of a row to that of either side.
constexpr float kSideX = 240;

/// The number of a level on a round button's face.
Placed<Label> LevelCoin(Node& face) {
    return Number(face, {}, 56).Size(84, 70).At(0, 6);
}

/// A stretch of the line that runs through the levels, with the face of one on it.
Node& AddRail(Node& row, Color color, Flavor face) {
    // One unit taller than the row, 271 against 270, so that the rails of neighbouring rows
    // overlap and the line shows no gaps.
    const auto rail = Box(row, "Rail").Size(26, kRowHeight + 1);
    rail.Add<Image>(color).raycastTarget = false;
    Picture(rail, Flavored("ui/round", face), 120);
    return rail;
}

template <class View>
void BuildLevelRow(Node& root) {
    // Held as the base type, since UIBattlePassCell adds no parts of its own and both views are
    // filled in alike.
    UIBattlePassLevel& row = Place(root).Size(kWidth, kRowHeight).Add<View>();
    row.lastestUnlockNode = Sunburst(root, 250);
    AddRail(root, kWood, Flavor::Cream);
    // Lies over the wooden rail at the same size, so showing or hiding this one alone switches the
    // look of the level.
    row.unlockNode = AddRail(root, kGreen, Flavor::Green);
    row.levelText = LevelCoin(root);

    row.reward = RewardNode<UIBattlePassReward>(root).At(-kSideX, 0);
    row.premiumReward = RewardNode<UIBattlePassReward>(root).At(kSideX, 0);
    row.premiumReward->claimButton->GetNode().SetName("premiumClaimButton");
    BounceOnShow(row, row.reward->GetNode());
    BounceOnShow(row, row.premiumReward->GetNode());
}

void BuildFinalReward(Node& root) {
    auto& reward = Place(root).Size(kWidth, 420).Add<UIBattlePassFinalReward>();
    const auto card = Surface(root, "ui/card_gold").Fill({24, 60, 24, 20});
    Ribbon(card, "Grand Prize", {500, 116}).At(kTop, 0, -4);
    Sunburst(card, 270, kWhite).At(-200, -16);
    reward.reward = RewardRow(card, {.size = 220, .spacing = -60}).At(-200, -16);
    Text(card, "Finish the pass, then win it again and again.", 36).Size(340, 150).At(170, -16);

    // Sits on the same spot as the text and is larger, 380 by 180 against 340 by 150, so it covers
    // the text while the reward is due. The claim button is inside it and can be pressed only
    // then.
    const auto due = Slab(card, kCream).Named("Due").Size(380, 180).At(170, -16).Hidden();
    reward.highlightNode = due;
    reward.claimButton = TextButton(due, "finalClaimButton", "Claim").Size(320, 124);
}

void BuildFinalCell(Node& root) {
    Node& prize = Instantiate({"BattlePassFinalReward", BuildFinalReward}, root);
    // The prize has to exist by now, as the cell takes its height, 420, from it. The prize watches
    // the pass for its own button, and the cell does so again for the badge.
    auto& cell = Place(root).Size(kWidth, prize.Size().y).Add<UIBattlePassFinalCell>();
    cell.reward = prize.Require<UIBattlePassFinalReward>();
    cell.highlightNode = Badge(prize).At(kTopRight, -40, -70).Hidden();
    BounceOnShow(cell, prize);
}

template <class List>
Placed<List> MountPass(Node& parent, float height) {
    const auto well = Well(parent).Named("BattlePass").Size(kWidth, height);
    // The left inset is 410 + 240 - 156 = 494 and the right one 14, which leaves a strip 312 wide
    // with its middle at 650, right behind the premium column.
    Slab(well, kGold.WithAlpha(0.45f), 28).Fill({kWidth / 2 + kSideX - 156, 14, 14, 14});
    Heading(well, "Free", 48).At(kTop, -kSideX, -50);
    const auto golden = Row(well, 10).At(kTop, kSideX, -50);
    Icon(golden, "crown", 64);
    Heading(golden, "Golden", 48);
    Slab(well, kWood, 3).Size(kWidth - 28, 6).At(kTop, 0, 3 - kHeaderHeight);

    List& list = Box(well, "List").Fill({0, kHeaderHeight, 0, 14}).Add<List>();
    MountList(list);
    return Place(list);
}

void BuildBattlePassPopup(Node& root) {
    const auto panel = FeaturePopup(root, "Bakery Pass");
    panel->spacing = 20;
    BattlePassSeasonLine(panel);
    BattlePassProgressCard(panel);
    BattlePassList(panel, 1160);
}

}  // namespace

Placed<UIBattlePassList> theme::BattlePassList(Node& parent, float height) {
    const auto list = MountPass<UIBattlePassList>(parent, height);
    // The root starts empty. The holder puts a row or the final reward into it and then sets its
    // height, so 270 is only a starting value.
    list->itemTemplate = {"BattlePassItem", [](Node& root) { root.SetSize({kWidth, kRowHeight}); }};
    list->battlePassLevel = {"BattlePassLevel", BuildLevelRow<UIBattlePassLevel>};
    list->finalReward = {"BattlePassFinalReward", BuildFinalReward};
    return list;
}

Placed<UIBattlePassScroller> theme::BattlePassScroller(Node& parent, float height) {
    const auto list = MountPass<UIBattlePassScroller>(parent, height);
    list->prefab = {"BattlePassCell", BuildLevelRow<UIBattlePassCell>};
    list->finalCell = {"BattlePassFinalCell", BuildFinalCell};
    return list;
}

Placed<UIBattlePassSeason> theme::BattlePassSeasonLine(Node& parent) {
    const auto line = Box(parent, "Season").Size(kWidth, 90);
    auto& season = line.Add<UIBattlePassSeason>();
    season.seasonText = Heading(line, {}, 60).Width(400).Align(kLeft).Inside(kLeft, 12);
    season.countDownTime = CountdownPill(line).Width(380).Inside(kRight);
    return Place(season);
}

Placed<UIBattlePassProgress> theme::BattlePassProgressCard(Node& parent) {
    const auto card = ListRow(parent).Named("Progress").Size(kWidth, 180);
    auto& panel = card.Add<UIBattlePassProgress>();
    panel.levelText = LevelCoin(Picture(card, "ui/round_strawberry", 128).Inside(kLeft, 24, 6));
    panel.requireText = Text(card, {}, 38).Size(610, 52).Align(kLeft).Inside(kTopLeft, 178, 22);
    panel.progress = CountBar(card, {610, 58}, Flavor::Gold).Inside(kBottomLeft, 174, 40);
    return Place(panel);
}

Placed<UIBattlePassButton> theme::BattlePassButton(Node& parent, Node& screen) {
    const auto button = PlainButton(parent, "battlePassBtn").Size(420, 150);
    button->onClick.Add(*button, [] { BasePopup::Show(kBattlePassPopup); });
    Node& body = *button.body;
    Card(body);

    auto& view = button.Add<UIBattlePassButton>();
    Heading(body, "Bakery Pass", 38).Size(250, 48).Inside(kTopLeft, 142, 16);
    view.progress = CountBar(body, {250, 48}, Flavor::Gold).Inside(kBottomLeft, 142, 34);
    view.icon = Icon(body, "star", 136).At(kLeft, 74, 10);
    view.levelText = Number(view.icon->GetNode(), {}, 48).Size(64, 60).At(0, -6);
    view.highlightNode = Badge(body).Hidden();

    view.animSfx = SoundEffect(button, SFXDefine::kBarFill);
    view.tokenCollect = Flight<CollectStatHandler>(screen, view.icon->GetNode());
    // The flight has to follow the stat that the pass counts, because the view holds a gain back
    // until a token lands.
    view.tokenCollect->statId = ArenaAsset::Ins().requireStatId;
    return Place(view);
}

void RegisterBattlePassTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kBattlePassPopup, BuildBattlePassPopup);
}

}  // namespace pelora

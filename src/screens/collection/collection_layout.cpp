/*
 * Builds the donut cards, the popup that lists them and the badge for a button. The list gets
 * `BuildCollectionItem` as its template and makes the cards itself; the builder only fills the
 * handles, and `CollectionItem` later writes the names, numbers and sprites into them. The popup's
 * builder is registered under the same name that `CollectionPopup::Show` asks for.
 */
#include "screens/collection/collection_layout.h"

#include "screens/celebration.h"
#include "screens/screen_locations.h"
#include "ui/progress/progress_layout.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

/// From a card's lower edge to the middle of its bar, button or crown.
constexpr float kFootHeight = 72;

void AddDonut(CollectionItem& item) {
    auto stand = Box(item.GetNode(), "Stand").Size(0).At(0, 72);
    // Glow and donut start without a sprite; `SetData` supplies both.
    item.donutGlow = Picture(stand, {}, 290);
    Picture(stand, "board/dish", 232);
    item.donutSprite = Picture(stand, {}, 192);
    ParticleEmitter& stars = StarBurst(stand);
    ParticleEmitter& confetti = Confetti(stand, 0.45f);
    // Confetti otherwise plays on enable, and every card would throw it whenever the list opens.
    confetti.playOnEnable = false;

    // The captured references point to nodes beneath the item that owns this handler. The card has
    // redrawn before the event comes, so the donut that spins in already wears its new sprite.
    item.onUpgraded.Add(item, [&stars, &confetti, &donut = item.donutSprite->GetNode()] {
        stars.Play();
        confetti.Play();
        // A second upgrade within 0.6 seconds would otherwise leave the old tweens pulling at the
        // same scale and rotation as the new ones.
        KillTweens(donut);
        donut.SetLocalScale(1.6f);
        donut.SetLocalRotation(180);
        TweenScale(donut, 1, 0.6).SetEase(Ease::OutBounce);
        TweenRotate(donut, 0, 0.6, Turn::Whole).SetEase(Ease::OutBack);
    });
}

void AddFoot(CollectionItem& item) {
    Node& card = item.GetNode();
    // Progress, button and crown row share this place at the foot, because `SetData` shows one at
    // a time.
    auto progress = Box(card, "rectProgess").Size(0).At(kBottom, 0, kFootHeight);
    item.rectProgess = progress;
    item.progressor = PercentBar(progress, {290, 56}, Flavor::Blue).At(22, 0);
    item.miniIcon = Picture(progress, {}, 88).At(-132, 2).Turned(8);

    auto upgrade = TextButton(card, "btnUpgrade", {}).Size(320, 88).At(kBottom, 0, kFootHeight - 4);
    item.btnUpgrade = upgrade;
    item.txt_CoinUpgrade = upgrade.label;
    Node& arrow = Picture(*upgrade.body, "icons/upgrade", 84).At(kLeft, 14, 14);
    // The arrow rises from 14 to 28 and sinks back, 0.8 seconds for the round trip.
    LoopClip(arrow, [&arrow] { return TweenMoveY(arrow, 28, 0.4, Space::Anchored); });

    auto top = Row(card, 12).Named("maxLevelNode").At(kBottom, 0, kFootHeight).Hidden();
    item.maxLevelNode = top;
    Icon(top, "crown", 72);
    Title(top, "MAX", 56).Tint(kGold);
}

void BuildCollectionItem(Node& root) {
    auto& item = root.Add<CollectionItem>();
    Card(root);
    AddDonut(item);
    item.txtName = Heading(root, {}, 44).Size(340, 54).At(kBottom, 0, 140);
    // Put straight before the number, so the space belongs to the prefix: level 3 reads "Lv. 3".
    item.prefixLevel = "Lv. ";
    item.txtLevel = Sticker(root, {}, 124).At(kTopLeft, 66, -40).Turned(8).label;
    item.prefixScore = "+";
    item.txtScore = Number(Icon(root, "star", 72).At(kTopRight, -54, -50), {}, 40).Size(100, 48).At(kBottom, 0, -14);
    AddFoot(item);
}

void BuildCollectionPopup(Node& root) {
    auto panel = PopupFrame(root, "Collection", {.width = 980}).At(0, 20);
    auto& popup = root.Add<CollectionPopup>();
    popup.listCloseButton = {panel.closeButton};
    ScreenLocations::Mark(root, ScreenLocations::kCollection);
    Text(panel, "Upgraded donuts score more!");
    CollectionList(panel, {416, 410});
}

}  // namespace

void RegisterCollectionPopup() {
    Templates::Ins().Add(TemplateKind::Popup, CollectionPopup::kName, BuildCollectionPopup);
}

Placed<UICollection> theme::CollectionList(Node& parent, Vec2 cardSize) {
    auto grid = Tiles(parent, 2, cardSize).Named("CollectionList");
    auto& list = grid.Add<UICollection>();
    // The template and the parent must both be set by the time the list's `OnCreate` runs, since
    // it makes the cards from them.
    list.collectionItemPrefab = {"CollectionItem", BuildCollectionItem};
    list.parentTransform = grid;
    return Place(list);
}

Placed<Node> theme::CollectionBadge(Node& button) {
    Node& badge = Badge(button).Named("collectionBtnNotiNode").Hidden();
    Breathe(badge, 0.18f);
    // The component sits on the button because the badge starts hidden, and on an inactive node it
    // would not be enabled to listen for changes.
    button.Add<UICollectionNode>().collectionBtnNotiNode = badge;
    return Place(badge);
}

}  // namespace pelora

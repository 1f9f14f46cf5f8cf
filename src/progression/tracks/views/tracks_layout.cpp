/*
 * Builds the nodes of the track views: the rows of steps, the list around them, a popup that shows
 * a given track, and a single bar for a stat. `MountTrack` sets up what both kinds of list share,
 * and `TrackList` and `TrackScroller` add the templates that each needs. The x positions below are
 * shared, so that the rail, the headings and the cells line up although they are built apart.
 */
#include "progression/tracks/views/tracks_layout.h"

#include "progression/feature_layout.h"
#include "ui/theme/localized.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr float kWidth = kFeatureWidth;
constexpr float kCellHeight = 250;
/// The middles of the bar and of the two sides, from the left edge.
constexpr float kRailX = 78, kFreeX = 478, kPremiumX = 700;

Placed<UIProgressReward> SmallRewardNode(UIStatProgress& cell, float x) {
    const auto holder = Box(cell.GetNode(), "Side").Size(240).At(kLeft, x);
    holder.GetNode().SetLocalScale(0.8f);
    const auto node = RewardNode(holder);
    BounceOnShow(cell, node);
    return node;
}

void BuildStep(Node& root) {
    auto& cell = Place(root).Size(kWidth, kCellHeight).Add<UIStatProgress>();
    // The right inset ends the slab at `kPremiumX` - 114 = 586, short of the gold strip that
    // `MountTrack` starts at 592 for the premium side.
    Slab(root, kCream.WithAlpha(0.6f), 28).Fill({154, 18, kWidth - kPremiumX + 114, 18});
    cell.requireValueText =
        Heading(Picture(root, "ui/round_cream", 104).At(kLeft, kRailX), {}, 40).Size(76, 52).At(0, 5);

    const auto words = Column(root, 4).Width(200).At(kLeft, 270);
    cell.nameText = Localized(Text(words, {}, 38));
    cell.unlockContents = UnlockContentRow(words, {.size = 92, .spacing = 4});

    cell.reward = SmallRewardNode(cell, kFreeX);
    cell.premiumReward = SmallRewardNode(cell, kPremiumX);
    // Both sides come from the same helper; the name tells this button from the free one.
    cell.premiumReward->claimButton->GetNode().SetName("premiumClaimButton");
}

void BuildStepHolder(Node& root) {
    root.SetSize({kWidth, kCellHeight});
    // `ProgressDetailViewHolder` looks this child up by its name.
    Box(root, "Container");
}

Placed<Image> Rail(Node& viewport, Color color) {
    // The insets leave a strip 30 wide, from 63 to 93, centred on `kRailX`.
    Image& rail = Box(viewport, "Rail").Fill({kRailX - 15, 0, kWidth - kRailX - 15, 0}).Add<Image>(color);
    rail.raycastTarget = false;
    // Puts the rail behind the cells, and behind any rail made earlier.
    rail.GetNode().SetAsFirstSibling();
    return Place(rail);
}

template <class List>
Placed<List> MountTrack(Node& parent, int trackId, float height) {
    const auto well = Well(parent).Named("Track").Size(kWidth, height);
    Slab(well, kGold.WithAlpha(0.45f), 28).Fill({kPremiumX - 108, 14, 14, 14});
    Heading(well, "Free", 44).At(kTopLeft, kFreeX, -52);
    Icon(well, "crown", 76).At(kTopLeft, kPremiumX, -52);
    Slab(well, kWood, 3).Size(kWidth - 28, 6).At(kTop, 0, -89);

    List& list = Box(well, "List").Fill({0, 92, 0, 14}).Add<List>();
    MountList(list);
    list.stat = trackId;
    // `UpdateProgresses` throws for an id that names no track, so such a list stays inactive.
    // `TrackPopup` mounts one with `kNoId` and activates it once it has a track.
    list.GetNode().SetActive(StatProgressAsset::Ins().FindGroup(trackId) != nullptr);

    list.fillBar = Rail(list.Viewport(), kGreen);
    list.fillBar->fillMethod = FillMethod::Vertical;
    list.fillBar->fillOrigin = FillOrigin::Top;
    list.fillBar->fillAmount = 0;
    // Made second so that it ends up behind the green fill, as its background.
    Rail(list.Viewport(), kWood);

    // Hidden until `UpdateIndicators` finds the value in sight. `UpdateFillBar` then moves it
    // along the rail only, so its x is settled here.
    const auto cursor = Picture(list.Viewport(), "ui/round_strawberry", 112).Named("Cursor").At(kLeft, kRailX).Hidden();
    list.cursor = cursor;
    list.currentValueText = Number(cursor, {}, 44).Size(82, 56).At(0, 5);
    list.focusButton = RoundButton(list.GetNode(), "focusButton", "eye").Size(120).At(kBottomLeft, kRailX, 72);
    return Place(list);
}

void BuildLine(Node& root) {
    Place(root).Size(6, 40).Add<Image>(kCream.WithAlpha(0.7f)).raycastTarget = false;
}

/// Takes the name and the steps of the track that it is given.
class TrackPopup : public GroupPopup<StatProgressAsset, StatProgressGroupDetail> {
public:
    Handle<UIUserProgressorList> list;

private:
    void SetGroup(const StatProgressGroupDetail& track) override {
        // A linked track lends its name here, and its steps inside the list, which follows the
        // link itself and so is given the original id. That id has to be set before the node is
        // activated.
        title->SetText(track.LinkedGroup() ? track.LinkedGroup()->name : track.name);
        list->stat = track.id;
        list->GetNode().SetActive(true);
    }
};

void BuildTrackPopup(Node& root) {
    const auto panel = FeaturePopup<TrackPopup>(root, "Milestones");
    root.Require<TrackPopup>().list = TrackList(panel, kNoId, 1380);
}

}  // namespace

Placed<UIUserProgressorList> theme::TrackList(Node& parent, int trackId, float height) {
    const auto list = MountTrack<UIUserProgressorList>(parent, trackId, height);
    list->itemTemplate = {"TrackItem", BuildStepHolder};
    list->statProgress = {"TrackStep", BuildStep};
    return list;
}

Placed<UIUserProgressorScroller> theme::TrackScroller(Node& parent, int trackId, float height) {
    const auto list = MountTrack<UIUserProgressorScroller>(parent, trackId, height);
    // The scroller recycles the steps themselves, without a holder, so `BuildStep` has to put on
    // the root the `UIStatProgress` that `CellOf` requires.
    list->defaultPrefab = {"TrackStep", BuildStep};
    return list;
}

Placed<UIUserProgressor> theme::TrackBar(Node& parent, UserStatId stat) {
    const auto card = ListRow(parent).Named("TrackBar").Size(kWidth, 190);
    auto& view = card.Add<UIUserProgressor>();
    view.stat = stat;
    view.autoUpdate = true;
    view.target = Heading(card, {}, 48).Size(400, 60).Align(kLeft).Inside(kTopLeft, 36, 18);

    const auto bar = IndicatorBar(card, {590, 58}).Inside(kBottomLeft, 32, 42);
    view.progressor = bar;
    view.targetImage = bar.fill;
    view.rewards = RewardRow(card, {.size = 140, .spacing = -50}).At(kRight, -100, 8);

    const StatProgressGroupDetail* track = StatProgressAsset::Ins().FindGroupByStat(stat);
    // Without a track for the stat the bar stays plain: no name, level or gift cursor.
    if (!track) return Place(view);
    view.prefix = track->name + " ";
    view.SetTargetText(std::to_string(UIUserProgressor::LevelOf(*track)));
    if (track->LinkedGroup()) {
        view.lineContainer = Box(bar, "Lines");
        Instantiate({"Line", BuildLine}, *view.lineContainer).SetActive(false);
        view.cursor = Box(bar, "Cursor").Size(0);
        Icon(*view.cursor, "gift", 64).At(0, 2);
    }
    return Place(view);
}

void RegisterTrackTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kTrackPopup, BuildTrackPopup);
}

}  // namespace pelora

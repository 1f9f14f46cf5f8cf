/*
 * Builds a demo screen for the battle pass and one for the first progress track, each with buttons
 * that raise the stats behind it. Both stand on the same stage of backdrop, coin counter and
 * bottom column. The stat ids are read from the content, so the samples follow whatever it
 * defines.
 */
#include "driver/samples/pass_and_track_samples.h"

#include "driver/samples/showroom.h"
#include "progression/arena/views/battle_pass_layout.h"
#include "progression/tracks/views/tracks_layout.h"
#include "ui/bases/base_popup.h"
#include "ui/widgets.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace theme;

constexpr int kPointsATap = 20;

// Points into the asset's own list, so the result must not be kept across a change of that list.
// Null means that the content has no track, and both users test for it.
const StatProgressGroupDetail* FirstTrack() {
    const auto& tracks = StatProgressAsset::Ins().groups;
    return tracks.empty() ? nullptr : &tracks.front();
}

Node& Stage(Node& root) {
    Surface(root, "scenes/shop");
    CoinFlight(root, CoinCounter(root).Inside(kTopRight, 60, 64));
    return Column(root, 20).Backed("ui/panel").Pad({64, 64, 64, 72}).Inside(kBottom, 0, 136);
}

void AddStatButtons(Node& panel, int pointsStat, int premiumStat, const std::function<void()>& onChanged) {
    const auto row = Row(panel);
    const auto earn = IconButton(row, "earnBtn", "plus", std::to_string(kPointsATap), Flavor::Green).Size(390, 116);
    // Everything is copied, the callback included, because the handler outlives this call. The
    // comma makes onChanged run after the stat is written, so a refresh reads the new value.
    earn->onClick.Add(*earn, [=] { UserData::AddStat(pointsStat, kPointsATap), onChanged(); });
    const auto premium = IconButton(row, "premiumBtn", "crown", "Premium", Flavor::Gold).Size(390, 116);
    // Sets the stat instead of adding to it, so repeated taps leave it at 1.
    premium->onClick.Add(*premium, [=] { UserData::SetStat(premiumStat, 1), onChanged(); });
}

void BuildBattlePassSample(Node& root) {
    Node& panel = Stage(root);
    BattlePassSeasonLine(panel);
    BattlePassScroller(panel, 1160);
    // The callback does nothing but must be there: calling an empty std::function would throw.
    AddStatButtons(panel, ArenaAsset::Ins().requireStatId, ArenaAsset::Ins().premiumStatId, [] {});
    BattlePassButton(root, root).Inside(kTopLeft, 66, 32);
}

void BuildTrackSample(Node& root) {
    Node& panel = Stage(root);
    const StatProgressGroupDetail* track = FirstTrack();
    if (!track) return void(Text(panel, "This content has no track."));

    TrackBar(panel, track->statId);
    Node& list = TrackScroller(panel, track->id, 1060);
    // A passive track takes its points from progressId, other types from statId. The earn button
    // has to raise the matching one, or the steps would not move.
    const int pointsStat = track->type == StatProgressType::Passive ? track->progressId : track->statId;
    // A list of steps catches up with the stats when it comes into sight.
    AddStatButtons(panel, pointsStat, track->premiumStatId, [&list] { list.SetActive(false), list.SetActive(true); });
}

}  // namespace

void AddPassAndTrackSamples() {
    // The track is looked up at each opening, not at registration, and kNoId is passed when there
    // is none.
    Showroom::Ins().SetOpener(
        kTrackPopup, [] { BasePopup::ShowWithParams(kTrackPopup, {FirstTrack() ? FirstTrack()->id : kNoId}); });
    Templates::Ins().Add(TemplateKind::Screen, "BattlePassSample", BuildBattlePassSample);
    Templates::Ins().Add(TemplateKind::Screen, "TrackSample", BuildTrackSample);
}

}  // namespace pelora

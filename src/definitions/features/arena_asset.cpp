/*
 * Maps the arena's leagues and pass to content keys, and looks up what a layer puts in place of a
 * pass level. The track's keys are shared by the arena itself and by named seasons.
 */
#include "definitions/features/arena_asset.h"

#include "definitions/features/stat_progress_asset.h"
#include "definitions/layers/layer_asset.h"

namespace pelora {

// `league` stays 0 and `reward` stays at its default, so a league made this way needs its number
// set before `FindLeague` can tell it from others.
LeagueDetail::LeagueDetail(const ProgressDetail& progress)
    : name(progress.name), displayName(progress.displayName), statValue(progress.statValue) {}

const BattlePassLevelLayer* ArenaAsset::GetLevelLayer(const LayerDetail* layer, int level) const {
    if (!layer || !layerEnabled) return nullptr;
    if (layer->arenaLinkedLayer != kNoId) layer = GetLayerById(layer->arenaLinkedLayer);
    // A link whose layer is not found gives null, with no return to the levels of the layer that
    // held the link.
    return layer ? FindBy(layer->battlePassLevels, &BattlePassLevelLayer::level, level) : nullptr;
}

void LeagueDetail::Fields(FieldList& f) {
    f("name", name);
    f("displayName", displayName);
    f("league", league);
    f("statValue", statValue);
    f("reward", reward);
}

void BattlePassLevel::Fields(FieldList& f) {
    f("level", level);
    f("requireValue", requireValue);
    f("reward", reward);
    f("premiumReward", premiumReward);
}

void BattlePassTrack::Fields(FieldList& f) {
    f("requireStatId", requireStatId);
    f("premiumStatId", premiumStatId);
    f("requireDescription", requireDescription);
    f("levels", levels);
    f("finalLevel", finalLevel);
}

// Both bases have a `Fields`, so both are called by name; the pass's keys lie flat beside the
// record's own.
void BattlePassSeason::Fields(FieldList& f) {
    BaseData::Fields(f);
    BattlePassTrack::Fields(f);
}

void ArenaAsset::Fields(FieldList& f) {
    BattlePassTrack::Fields(f);
    LayeredAsset::Fields(f);
    f("leagueStatId", leagueStatId);
    f("seasonDuration", seasonDuration);
    f("leagues", leagues);
}

}  // namespace pelora

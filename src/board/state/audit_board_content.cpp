/*
 * Checks that the authored maps, donuts, boosters and bonuses keep the rules that the board's
 * lookups and saves lean on, and reports each breach to the ContentAudit it is given.
 * AuditBoardContent runs the parts one after another; they share only the audit, so their order
 * decides no result.
 */
#include "board/state/audit_board_content.h"

#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "definitions/audit/content_audit.h"
#include "definitions/game/user_property_asset.h"

namespace pelora {
namespace {

template <class Level>
bool CountsFromOne(const std::vector<Level>& levels) {
    int expected = 0;
    // An empty list fails. Levels 1, 2, 3 pass; 1, 3 fails at its second entry, where 2 is
    // expected, so gaps, duplicates and a wrong order are all caught.
    return !levels.empty() && std::ranges::all_of(levels, [&](const Level& each) { return each.Level == ++expected; });
}

void AuditMaps(ContentAudit& audit) {
    const auto& maps = audit.Open<MapsConfig>().Maps;
    // The index past the last map is that of a player who has cleared them all.
    const StatDefinition* mapIndex = UserPropertyAsset::Ins().FindStat(UserProperty::kCurrentMapIndex);
    // Map indexes count from 0, so five maps use 0 to 4 and the stat must be able to reach exactly
    // 5.
    audit.Expect(!mapIndex || mapIndex->maxValue == static_cast<double>(maps.size()),
                 "CurrentMapIndex must go no further than {}, past the last map", maps.size());
    for (int index = 0; const MapsData& map : maps) {
        audit.Expect(map.Index == index++, "{} is out of order", map.name);
        audit.Expect(CountsFromOne(map.Levels) && map.Levels.size() > 1 && map.Levels.front().isCheckPoint,
                     "the levels of {} must count from a checkpoint at 1 to an end mark", map.name);
        for (const LevelsData& level : map.Levels) {
            // This covers the end mark as well, so it too needs a positive number.
            audit.Expect(level.PointsRequiredToNextLevel > 0, "level {} of {} has no target", level.Level, map.name);
        }
    }
}

void AuditDonuts(ContentAudit& audit) {
    const auto& donuts = audit.Open<DonutsConfig>();
    audit.UniqueIds("donut", donuts.DonutsList);
    for (const ColorType color : kSliceColors) {
        const DonutsData* donut = donuts.GetDonutDataByColor(color);
        audit.Expect(donut && CountsFromOne(donut->DonutUpgradeLevel), "{} needs a donut with levels from 1",
                     ColorName(color));
    }
}

void AuditStats(ContentAudit& audit) {
    const auto& boosters = audit.Open<BoostersConfig>();
    for (const auto& [name, id] : UserProperty::AllStats()) {
        audit.Reference(name, "stat", id, UserPropertyAsset::Ins().FindStat(id));
        // Stats are picked by the prefix of their name, so a new stat that begins with Booster
        // needs an entry in BoostersConfig; kBoosterX2 is exempt.
        const bool isTool = name.starts_with("Booster") && id != UserProperty::kBoosterX2;
        audit.Expect(!isTool || boosters.FindBoosterById(id), "{} is not described", name);
    }
}

}  // namespace

void AuditBoardContent(ContentAudit& audit) {
    AuditMaps(audit);
    AuditDonuts(audit);
    AuditStats(audit);
    for (const BonusConfig& bonus : audit.Open<GameConfig>().BonusConfigs)
        audit.Rewards(bonus.name, bonus.RewardDetail);
}

}  // namespace pelora

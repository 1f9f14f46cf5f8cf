/*
 * Registers one callback that the audit runs on the layouts it builds. The callback searches a
 * built tree three times, for spins, reels and snaps, so a reel that no spin lists is still
 * checked. It changes nothing in the tree, and its only result is the failed expectations.
 */
#include "screens/perks/audit_perk_reels.h"

#include "definitions/audit/content_audit.h"
#include "screens/perks/reward_spin_handler.h"
#include "ui/hud/user_texts.h"

namespace pelora {

void AuditPerkReels(ContentAudit& audit) {
    audit.Layouts([&](Node& built) {
        for (const RewardSpinHandler* spin : built.FindAllInChildren<RewardSpinHandler>(Search::All)) {
            const auto& reels = spin->snapToItemList;
            audit.Expect(!reels.empty(), "a spin has no reel to end it");
            audit.Expect(std::ranges::all_of(reels, [](const auto& reel) { return bool(reel); }),
                         "a spin lists a reel that is not there");
            // An empty handle passes here, since the check before has reported it already.
            audit.Expect(std::ranges::all_of(reels, [](const auto& reel) { return !reel || reel->infScroll; }),
                         "a spin lists a reel that has no scroll to turn");
        }
        for (const InfiniteScroll* reel : built.FindAllInChildren<InfiniteScroll>(Search::All)) {
            audit.Expect(!reel->StatPrefabs.empty(), "a reel can be left empty, for no item is always on it");
            for (const Template& item : reel->AllItems()) {
                // Whether an item carries a `UIUserStat` shows only once its template is built.
                // The sample is switched off while being built, as items draw amounts and colours
                // when they are enabled.
                Node& sample = Instantiate(item, nullptr, [](Node& node) { node.SetActive(false); });
                audit.Expect(sample.Get<UIUserStat>() != nullptr,
                             "the reel item {} names no perk, so it is left off the reel", item.name);
                sample.DestroyNow();
            }
        }
        for (const SnapToItem* snap : built.FindAllInChildren<SnapToItem>(Search::All)) {
            audit.Expect(snap->snapForce > 0, "a reel snaps with a force of {}, so it would never come to rest",
                         snap->snapForce);
        }
    });
}

}  // namespace pelora

/*
 * Supplies the tests that the audits share, each of which ends in Expect with a message naming the
 * holder and the broken id or name. Callers do the lookup and pass in the result, except for
 * stats, rewards, pictures, sounds and templates, which are looked up here. Layouts works
 * differently: it builds the templates one by one and leaves the judgement to a callback.
 */
#include "definitions/audit/content_audit.h"

#include "definitions/features/chest_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/game/user_property_asset.h"
#include "definitions/items/item_asset.h"
#include "engine/audio/audio.h"
#include "engine/core/template.h"

namespace pelora {

// `seen` carries over between calls, so lists checked with one set must not share ids. A record
// with the id -1 is reported because that is kNoId, which optional references read as "none".
void ContentAudit::TakeId(std::string_view what, int id, std::set<int>& seen) {
    Expect(id >= 0, "one of the {} has the negative id {}", what, id);
    Expect(seen.insert(id).second, "two of the {} have the id {}", what, id);
}

// `found` serves purely as a yes or no; null is what gets reported.
void ContentAudit::Reference(std::string_view holder, std::string_view kind, int id, const void* found) {
    Expect(found, "\"{}\" refers to {} {}, which does not exist", holder, kind, id);
}

void ContentAudit::OptionalReference(std::string_view holder, std::string_view kind, int id, const void* found) {
    if (id != kNoId) Reference(holder, kind, id, found);
}

void ContentAudit::OptionalStat(std::string_view holder, int statId) {
    OptionalReference(holder, "stat", statId, UserPropertyAsset::Ins().FindStat(statId));
}

// `contentId` means something different in each list, so every list has its own lookup. Empty
// lists pass.
void ContentAudit::Rewards(std::string_view holder, const RewardDetail& bundle) {
    for (const CurrencyReward& reward : bundle.currencies) {
        Reference(holder, "currency", reward.contentId, CurrencyDefinition::Find(reward.contentId));
    }
    for (const ChestReward& reward : bundle.chests) {
        Reference(holder, "chest", reward.contentId, ChestAsset::Ins().Find(reward.contentId));
    }
    for (const StatReward& reward : bundle.stats) {
        Reference(holder, "stat", reward.contentId, UserPropertyAsset::Ins().FindStat(reward.contentId));
    }
    for (const ItemReward& reward : bundle.items) {
        // A random reward names a table of items; with the type ignored, its id would be looked up
        // as an item.
        if (reward.type == ItemRewardType::Random) {
            Reference(holder, "random table", reward.contentId, ItemAsset::Ins().FindRandomDetail(reward.contentId));
        } else {
            Reference(holder, "item", reward.contentId, ItemAsset::Ins().Find(reward.contentId));
        }
    }
}

void ContentAudit::Picture(const std::string& name) {
    Expect(Sprite(name).Exists(), "there is no picture \"{}\"", name);
}

void ContentAudit::Sound(const std::string& name) {
    Expect(AudioClip{name}.Exists(), "there is no sound \"{}\"", name);
}

void ContentAudit::OptionalTemplate(const TemplateName& view) {
    // A view that names nothing passes, and Find is then not called.
    Expect(!view || view.Find(), "there is no template \"{}\"", view.name);
}

void ContentAudit::Layouts(const std::function<void(Node& built)>& check) {
    for (const TemplateKind kind :
         {TemplateKind::Piece, TemplateKind::Popup, TemplateKind::Screen, TemplateKind::Scene}) {
        for (const std::string& name : Templates::Ins().Names(kind)) {
            About("template " + name);
            // The callback switches the node off as it is instantiated, so `check` receives an
            // inactive tree.
            Node& built = Instantiate(Templates::Ins().Get(name), nullptr, [](Node& node) { node.SetActive(false); });
            check(built);
            // Destroyed before the next one is built, so `check` must not keep a reference to the
            // node.
            built.DestroyNow();
        }
    }
}

}  // namespace pelora

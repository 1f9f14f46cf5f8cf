/*
 * Binds the members of the player's document to their names in the cloud, and decides how each
 * path merges when several devices change it. `Fields` supplies the names, which are also the
 * first parts of the dotted paths that `MergeOf` judges. `Rules` joins that judgement to the
 * ordered list of stats on the path of play, taken from `UserPropertyAsset`, and keeps the result
 * in the object.
 */
#include "userdata/remote/firestore_user_data.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "definitions/game/user_property_asset.h"

namespace pelora::remotedata {
namespace {

constexpr std::string_view kStats = "Stats.";

/// Fields that count, where "*" stands for any id.
constexpr std::array<std::string_view, 8> kCounts = {
    "Currencies.*",
    "TotalPurchase",
    "Items.*.Amount",
    "ChestKeys.*.Amount",
    "QuestGroups.*.Point",
    "QuestGroups.*.Quests.*.Progress",
    "OnlineReward.DurationTime",
    "Stores.*.Packages.*.PurchaseCount",
};

// Compares one part between dots at a time; a "*" takes exactly one part. Both must run out
// together: "Items.7.Amount" fits "Items.*.Amount", while "Items.7" fails at its second part,
// where the pattern still has a dot and the path has none.
bool Matches(std::string_view path, std::string_view pattern) {
    while (!path.empty() && !pattern.empty()) {
        const std::size_t name = path.find('.'), wanted = pattern.find('.');
        if (pattern.substr(0, wanted) != "*" && pattern.substr(0, wanted) != path.substr(0, name)) return false;
        if ((name == std::string_view::npos) != (wanted == std::string_view::npos)) return false;
        if (name == std::string_view::npos) return true;
        path.remove_prefix(name + 1);
        pattern.remove_prefix(wanted + 1);
    }
    return false;
}

StatMerge MergeOf(std::string_view path) {
    if (path.starts_with(kStats)) {
        int id = 0;
        const std::string_view text = path.substr(kStats.size());
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole rest of the path must be a number: "Stats.12" looks up stat 12, while
        // "Stats.12.x" stops the parse early and counts as unknown. An unknown stat falls back to
        // `Latest`.
        const StatDefinition* stat =
            error == std::errc() && end == text.data() + text.size() ? UserPropertyAsset::Ins().FindStat(id) : nullptr;
        return stat ? stat->merge : StatMerge::Latest;
    }
    const bool counts = std::ranges::any_of(kCounts, [&](std::string_view pattern) { return Matches(path, pattern); });
    return counts ? StatMerge::Count : StatMerge::Latest;
}

template <class Value>
std::string TextOf(const IdMap<Value>& map) {
    // A null map gives the same empty text as a map without entries.
    std::string text;
    if (!map) return text;
    for (const auto& [id, value] : *map) text += fmt::format("[{},{}]", id, value);
    return text;
}

}  // namespace

void FirestoreUserData::Fields(FieldList& f) {
    f("ProfileId", ProfileId);
    f("LoginDay", LoginDay);
    f("TutorialPlayeds", TutorialPlayeds);
    f("Currencies", Currencies);
    f("Stats", Stats);
    f("Attributes", Attributes);
    f("Progresses", Progresses);
    f("QuestGroups", QuestGroups);
    f("Stores", Stores);
    f("Shops", Shops);
    f("Items", Items);
    f("ChestKeys", ChestKeys);
    f("OnlineReward", OnlineReward);
    f("Arena", Arena);
    f("TotalPurchase", TotalPurchase);
    f("InviteLink", InviteLink);
    f("InviteCount", InviteCount);
    f("InviteRewardIds", InviteRewardIds);
}

const FieldRules& FirestoreUserData::Rules() const {
    // Built at the first call, so the stat definitions must be in place by then: later changes to
    // their ranks are not seen here, though `MergeOf` looks each stat up anew.
    if (rules_) return *rules_;
    std::vector<const StatDefinition*> path;
    for (const StatDefinition& stat : UserPropertyAsset::Ins().properties.stats) {
        if (stat.sync && stat.merge == StatMerge::Path) path.push_back(&stat);
    }
    // Stable, so that stats of equal `pathRank` keep the order of their definitions.
    std::ranges::stable_sort(path, {}, &StatDefinition::pathRank);
    FieldRules& rules = rules_.emplace(FieldRules{
        .merge = MergeOf,
        .partial =
            [](std::string_view field) { return field == "Currencies" || field == "Stats" || field == "Attributes"; },
    });
    for (const StatDefinition* stat : path) rules.path.push_back(fmt::format("{}{}", kStats, stat->id));
    return rules;
}

std::string FirestoreUserData::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}|{}", ProfileId, LoginDay, TotalPurchase, TextOf(Currencies), TextOf(Stats),
                       TextOf(Attributes));
}

}  // namespace pelora::remotedata

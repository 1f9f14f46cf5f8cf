/*
 * Seeds the player's built-in stat and attributes, and answers stat lookups through a cache that
 * stores misses as well as hits, so a stat has to be defined before its id is first looked up.
 */
#include "definitions/game/user_property_asset.h"

namespace pelora {

bool UserPropertyDefinition::Init() {
    if (!stats.empty()) return false;

    // Hands the column back so that a caller can override one more setting in the same statement.
    const auto builtIn = [](auto& column) -> auto& {
        column.displayName = column.name;
        column.deletable = false;
        return column;
    };
    builtIn(stats.emplace_back(kVip));
    builtIn(attributes.emplace_back(kUserId, AttributeType::String)).sync = false;
    builtIn(attributes.emplace_back(kName, AttributeType::String));
    builtIn(attributes.emplace_back(kLanguage, AttributeType::String)).initValue = "English";
    DoDeserialize();
    return true;
}

const StatDefinition* UserPropertyAsset::FindStat(int statId) const {
    const auto [entry, isNew] = stats_.try_emplace(statId);
    if (isNew) entry->second = properties.FindStat(statId);
    return entry->second;
}

const StatDefinition* StatGroup::StatDefinition() const {
    return UserPropertyAsset::Ins().FindStat(statId);
}

void UserPropertyAsset::Fields(FieldList& f) {
    f("properties", properties);
}

void StatGroup::Fields(FieldList& f) {
    BaseData::Fields(f);
    // Set before the read, so that the group's own id stands wherever the read leaves `statId`
    // untouched.
    if (f.Loading()) statId = id;
    f("statId", statId);
}

}  // namespace pelora

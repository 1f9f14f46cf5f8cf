#pragma once

#include <unordered_map>

#include "definitions/properties/object_definition.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// The stats and attributes that every player has.
struct UserPropertyDefinition : BaseObjectDefinition {
    static constexpr char kVip[] = "Vip";
    static constexpr char kName[] = "Name";
    static constexpr char kUserId[] = "UserId";
    static constexpr char kLanguage[] = "Language";

    /// Gives a definition without stats the built-in properties, and says whether it did.
    bool Init();
};

/// Defines the player's own properties.
class UserPropertyAsset : public SingletonScriptObject<UserPropertyAsset> {
public:
    UserPropertyDefinition properties;

    /// Remembers every answer, a miss included.
    const StatDefinition* FindStat(int statId) const;
    void Fields(FieldList& f);

private:
    mutable std::unordered_map<int, const StatDefinition*> stats_;
};

/// A group of thresholds on one of the player's stats. It takes the stat's id and name.
struct StatGroup : BaseData {
    int statId = 0;

    StatGroup() = default;
    explicit StatGroup(const pelora::StatDefinition& stat) : BaseData(stat.id, stat.name), statId(stat.id) {}

    const pelora::StatDefinition* StatDefinition() const;
    void Fields(FieldList& f);
};

}  // namespace pelora

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/records/attribute_value.h"
#include "definitions/records/base_data.h"
#include "definitions/records/stat_value.h"
#include "engine/graphics/sprite.h"

// The columns that an object definition can declare. Every thing of that kind carries one value for each of them.
namespace pelora {

inline constexpr int kDefaultColWidth = 80;

/// Whether a progression's stat holds the level number (`Passive`) or the points (`Active`).
enum class StatProgressType { Passive, Active };
constexpr std::string_view EnumNames(StatProgressType) {
    return "Passive, Active";
}

/// How the cloud document takes what several devices on one account change of a stat.
enum class StatMerge {
    Latest,  ///< The later write stands.
    Count,   ///< What each device adds or takes stands, as with coins: the document adds the changes up.
    Path,    ///< It moves with the player's one path of play, as the other `Path` stats do: the further play stands
             ///< whole.
};
constexpr std::string_view EnumNames(StatMerge) {
    return "Latest, Count, Path";
}

/// A numeric column.
struct StatDefinition : BaseDefinition {
    std::string displayName;
    Sprite displayIcon;
    StatValueType type = StatValueType::Int;
    StatValue initValue;
    /// The player's record of it is a `SafeStatData`. Changing this loses what players have saved.
    bool safe = false;
    bool deletable = true;
    /// Mirrored into the cloud document.
    bool sync = true;
    bool layer = false;
    bool progress = false;
    StatProgressType progressType = StatProgressType::Passive;
    bool lockContent = false;
    /// An owned item keeps a value of its own.
    bool savable = false;
    /// Owned items that differ in it are kept apart.
    bool distinct = false;
    int colWidth = kDefaultColWidth;
    /// The values that play can give it, where it has bounds. What a save, the cloud or a script brings from outside
    /// them is brought to the nearest bound as it comes in.
    std::optional<double> minValue;
    std::optional<double> maxValue;
    StatMerge merge = StatMerge::Latest;
    /// Of two paths of play, the further is the one ahead in the `Path` stat of the lowest rank, then of the next.
    int pathRank = 0;

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
    /// `value` brought within the bounds, in its own kind.
    StatValue InRange(StatValue value) const;
};

/// A column of several numbers.
struct StatListDefinition : BaseDefinition {
    std::string displayName;
    Sprite displayIcon;
    StatValueType type = StatValueType::Int;

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
};

/// A column of texts, pictures or templates.
struct AttributeDefinition : BaseData {
    std::string displayName;
    Sprite displayIcon;
    bool deletable = true;
    bool sync = true;
    AttributeType type = AttributeType::String;
    AttributeValue initValue;
    int colWidth = kDefaultColWidth;

    AttributeDefinition() = default;
    AttributeDefinition(std::string name, AttributeType type) : BaseData(std::move(name)), type(type) {}
    void Fields(FieldList& f);
};

/// A column that points at items of one kind.
struct ReferenceDefinition : BaseDefinition {
    int itemDefinitionId = 0;
    int colWidth = kDefaultColWidth;

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
};

enum class AssetType { Sprite, SceneObject, SoundClip };
constexpr std::string_view EnumNames(AssetType) {
    return "Sprite, SceneObject, SoundClip";
}

/// A column of assets that are loaded when they are needed.
struct AssetReferenceDefinition : BaseData {
    std::string displayName;
    Sprite displayIcon;
    AssetType type = AssetType::Sprite;
    int colWidth = kDefaultColWidth;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// A named list of value names.
struct EnumDefinition : BaseDefinition {
    std::vector<std::string> stringList;
    int colWidth = kDefaultColWidth;

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
};

/// A column that holds one of the values of an `EnumDefinition`.
struct EnumPropertyDefinition : BaseData {
    int definitionId = 0;
    bool savable = false;
    bool distinct = false;
    int colWidth = kDefaultColWidth;

    using BaseData::BaseData;
    const EnumDefinition* Definition() const;
    void Fields(FieldList& f);
};

}  // namespace pelora

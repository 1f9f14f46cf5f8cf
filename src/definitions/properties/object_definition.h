#pragma once

#include <string>
#include <variant>
#include <vector>

#include "definitions/properties/columns.h"

namespace pelora {

enum class PropertyType { Stat, Attribute, Reference, Enum, AssetReference };

/// A column of any kind, as one row of the ordered view of all columns. What a kind lacks reads as empty, and
/// setting it does nothing.
class PropertyDefinition {
public:
    /// In the order of `PropertyType`.
    using Column = std::variant<StatDefinition, AttributeDefinition, ReferenceDefinition, EnumPropertyDefinition,
                                AssetReferenceDefinition>;

    Column column;
    bool deletable = true;
    /// Whether the column can be mirrored at all.
    bool drawSync = true;

    /// A new stat column with a fresh id.
    PropertyDefinition();
    explicit PropertyDefinition(Column from);

    PropertyType Type() const { return static_cast<PropertyType>(column.index()); }
    int Id() const;
    std::string ValueType() const;

    std::string Name() const;
    void SetName(std::string name);
    std::string DisplayName() const;
    void SetDisplayName(std::string displayName);
    Sprite DisplayIcon() const;
    void SetDisplayIcon(Sprite icon);
    int ColWidth() const;
    void SetColWidth(int width);
    bool Sync() const { return sync_; }
    void SetSync(bool sync);

private:
    bool sync_ = false;
};

/// A definition that declares columns. The game reads the five typed lists. `propertyDefinitions` is the view through
/// which they are edited: it is rebuilt from them after a load, and written back over them before a save or a clone.
struct BaseObjectDefinition : BaseDefinition {
    std::vector<StatDefinition> stats;
    std::vector<AttributeDefinition> attributes;
    std::vector<AssetReferenceDefinition> assetRefs;
    std::vector<ReferenceDefinition> refs;
    std::vector<EnumPropertyDefinition> enums;
    std::vector<PropertyDefinition> propertyDefinitions;

    using BaseDefinition::BaseDefinition;

    const StatDefinition* FindStat(int columnId) const { return FindById(stats, columnId); }
    const StatDefinition* FindStat(std::string_view column) const { return FindByName(stats, column); }
    const AttributeDefinition* FindAttribute(int columnId) const { return FindById(attributes, columnId); }
    const AttributeDefinition* FindAttribute(std::string_view column) const { return FindByName(attributes, column); }
    const ReferenceDefinition* FindRef(int columnId) const { return FindById(refs, columnId); }
    const ReferenceDefinition* FindRef(std::string_view column) const { return FindByName(refs, column); }
    const EnumPropertyDefinition* FindEnum(int columnId) const { return FindById(enums, columnId); }
    const EnumPropertyDefinition* FindEnum(std::string_view column) const { return FindByName(enums, column); }

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    void DoDeserialize() { OnAfterDeserialize(); }
    void Fields(FieldList& f);
};

}  // namespace pelora

/*
 * Translates between the typed column lists and the single view in which they are edited.
 * OnAfterDeserialize builds the view from the lists, and OnBeforeSerialize overwrites the lists
 * from the view. Between the two calls the copies are independent, so an edit to a row reaches the
 * lists only through OnBeforeSerialize.
 */
#include "definitions/properties/object_definition.h"

namespace pelora {
namespace {

/// Calls `action` with the column when it is of a kind that `action` takes.
void IfApplicable(auto& column, auto action) {
    std::visit(
        [&](auto& each) {
            // Decided at compile time for each kind of column, so an action may use members that
            // other kinds lack.
            if constexpr (requires { action(each); }) action(each);
        },
        column);
}

// Met by stat, attribute and asset reference columns, which also have the `type` that ValueType
// reads.
template <class T>
concept Displayed = requires(T column) { column.displayName; };

// Met by stat and attribute columns only. Both also have `deletable`, on which the constructor
// relies.
template <class T>
concept Mirrored = requires(T column) { column.sync; };

/// Replaces a list by the columns of its kind, leaving it where it is so that pointers into it stay good.
template <class Column>
void Collect(std::vector<Column>& list, const std::vector<PropertyDefinition>& properties) {
    list.clear();
    for (const PropertyDefinition& property : properties) {
        // Columns of other kinds are passed over and the order is kept: a view of stat A,
        // attribute B, stat C gives the stats A, C.
        if (const auto* column = std::get_if<Column>(&property.column)) list.push_back(*column);
    }
}

}  // namespace

PropertyDefinition::PropertyDefinition() : column(StatDefinition("")) {}

PropertyDefinition::PropertyDefinition(Column from) : column(std::move(from)) {
    IfApplicable(column, [this](const Mirrored auto& each) {
        deletable = each.deletable;
        sync_ = each.sync;
    });
    if (const auto* attribute = std::get_if<AttributeDefinition>(&column)) {
        // Among attributes, only texts not named "UserId" keep this set; other kinds of column
        // keep the default of true.
        drawSync = attribute->name != "UserId" && attribute->type == AttributeType::String;
    }
}

int PropertyDefinition::Id() const {
    return std::visit([](const BaseData& each) { return each.id; }, column);
}

std::string PropertyDefinition::ValueType() const {
    std::string name = Type() == PropertyType::Reference ? "Item" : "Enum";
    // Overwrites the fallback chosen above, so only reference and enumeration columns keep "Item"
    // or "Enum".
    IfApplicable(column, [&](const Displayed auto& each) { name = EnumName(each.type); });
    return name;
}

std::string PropertyDefinition::Name() const {
    return std::visit([](const BaseData& each) { return each.name; }, column);
}

void PropertyDefinition::SetName(std::string name) {
    std::visit([&](BaseData& each) { each.name = std::move(name); }, column);
}

std::string PropertyDefinition::DisplayName() const {
    std::string name = Type() == PropertyType::Reference ? "Item Id" : "";
    IfApplicable(column, [&](const Displayed auto& each) { name = each.displayName; });
    return name;
}

void PropertyDefinition::SetDisplayName(std::string displayName) {
    IfApplicable(column, [&](Displayed auto& each) { each.displayName = std::move(displayName); });
}

Sprite PropertyDefinition::DisplayIcon() const {
    Sprite icon;
    IfApplicable(column, [&](const Displayed auto& each) { icon = each.displayIcon; });
    return icon;
}

void PropertyDefinition::SetDisplayIcon(Sprite icon) {
    IfApplicable(column, [&](Displayed auto& each) { each.displayIcon = std::move(icon); });
}

int PropertyDefinition::ColWidth() const {
    // Visits without a filter, so every kind of column must have a `colWidth` for this to compile.
    return std::visit([](const auto& each) { return each.colWidth; }, column);
}

void PropertyDefinition::SetColWidth(int width) {
    std::visit([&](auto& each) { each.colWidth = width; }, column);
}

void PropertyDefinition::SetSync(bool sync) {
    // The row keeps the flag for any kind, but only stat and attribute columns carry it into the
    // lists. For the others it is false again once the view is rebuilt.
    sync_ = sync;
    IfApplicable(column, [&](Mirrored auto& each) { each.sync = sync; });
}

// The view must have been built first: an empty view empties all the typed lists.
void BaseObjectDefinition::OnBeforeSerialize() {
    Collect(stats, propertyDefinitions);
    Collect(attributes, propertyDefinitions);
    Collect(refs, propertyDefinitions);
    Collect(enums, propertyDefinitions);
    Collect(assetRefs, propertyDefinitions);
}

void BaseObjectDefinition::OnAfterDeserialize() {
    // Without this, a second call would add every column twice.
    propertyDefinitions.clear();
    const auto append = [this](const auto& columns) {
        for (const auto& column : columns) propertyDefinitions.emplace_back(column);
    };
    // Rows come back grouped by kind, so a view of enumeration E, stat A returns from a save and
    // load as A, E.
    append(stats);
    append(attributes);
    append(refs);
    append(assetRefs);
    append(enums);
}

// The view itself is not listed, which is why it has to be rebuilt after a load.
void BaseObjectDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("stats", stats);
    f("attributes", attributes);
    f("assetRefs", assetRefs);
    f("refs", refs);
    f("enums", enums);
}

}  // namespace pelora

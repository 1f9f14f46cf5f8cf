/*
 * Lists the stored fields of each kind of column, those of its base first, and keeps stat values
 * within their bounds. Enumeration columns hold only the id of their definition and look it up on
 * each call.
 */
#include "definitions/properties/columns.h"

#include <algorithm>
#include <cmath>

#include "definitions/game/game_definition_asset.h"

namespace pelora {

const EnumDefinition* EnumPropertyDefinition::Definition() const {
    return GameDefinitionAsset::Ins().FindEnum(definitionId);
}

void StatDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("displayName", displayName);
    f("displayIcon", displayIcon);
    f("type", type);
    f("initValue", initValue);
    f("safe", safe);
    f("deletable", deletable);
    f("sync", sync);
    f("layer", layer);
    f("progress", progress);
    f("progressType", progressType);
    f("lockContent", lockContent);
    f("savable", savable);
    f("distinct", distinct);
    f("colWidth", colWidth);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("merge", merge);
    f("pathRank", pathRank);
}

// Compares as double, then converts back to the value's kind. With bounds 0 and 10, the integer 15
// becomes 10.0 and returns as the integer 10, while 7 returns unchanged. A missing bound does not
// limit its side.
StatValue StatDefinition::InRange(StatValue value) const {
    const double number = value.AsDouble();
    double bounded = number;
    if (minValue) bounded = std::max(bounded, *minValue);
    // The upper bound is applied last, so it wins if the two bounds ever cross.
    if (maxValue) bounded = std::min(bounded, *maxValue);
    // A value within bounds is returned as it came, without a round trip through double. NaN needs
    // its own test because it never equals itself, and would otherwise reach the conversions
    // below.
    if (bounded == number || std::isnan(number)) return value;
    return value.Type() == StatValueType::Float ? StatValue(static_cast<float>(bounded))
                                                : StatValue(TruncateToInt(bounded));
}

void StatListDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("displayName", displayName);
    f("displayIcon", displayIcon);
    f("type", type);
}

void AttributeDefinition::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("displayName", displayName);
    f("displayIcon", displayIcon);
    f("deletable", deletable);
    f("sync", sync);
    f("type", type);
    f("initValue", initValue);
    f("colWidth", colWidth);
}

void ReferenceDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("itemDefinitionId", itemDefinitionId);
    f("colWidth", colWidth);
}

void AssetReferenceDefinition::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("displayName", displayName);
    f("displayIcon", displayIcon);
    f("type", type);
    f("colWidth", colWidth);
}

void EnumDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("stringList", stringList);
    f("colWidth", colWidth);
}

void EnumPropertyDefinition::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("definitionId", definitionId);
    f("savable", savable);
    f("distinct", distinct);
    f("colWidth", colWidth);
}

}  // namespace pelora

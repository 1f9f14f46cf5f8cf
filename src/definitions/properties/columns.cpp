#include "definitions/properties/columns.h"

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

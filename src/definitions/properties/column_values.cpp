/*
 * Fills in column values from their definitions and loads referenced assets, handing templates on
 * to the pool.
 */
#include "definitions/properties/column_values.h"

#include <stdexcept>

#include "definitions/game/game_definition_asset.h"

namespace pelora {
namespace {

// Both parameters are taken by value because the coroutine may still need them after its caller
// has gone on.
Task<> PoolIfTemplate(Task<Asset> load, std::string key) {
    const Asset asset = co_await load;
    if (const auto* recipe = std::get_if<Template>(&asset)) PoolSystem::SetObject(key, *recipe);
}

}  // namespace

// The base first copies the column's name, which the error message needs; then the chosen value
// replaces it. A column "Rarity" with the values "Common" and "Rare" ends up named "Common".
EnumDetail::EnumDetail(const EnumPropertyDefinition& column) : BaseData(column), definitionId(column.definitionId) {
    const EnumDefinition* values = Definition();
    if (!values || values->stringList.empty()) throw std::out_of_range("The column " + name + " has no values");
    name = values->stringList.front();
}

const EnumDefinition* EnumDetail::Definition() const {
    return GameDefinitionAsset::Ins().FindEnum(definitionId);
}

Task<> AssetReferenceDetail::LoadAssetAsync() const {
    // An asset that is already loaded needs no wait, and is not put in the pool again.
    if (Origin()) return {};
    return PoolIfTemplate(assetReference.Load(), assetReference.RuntimeKey());
}

void StatDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("value", value);
    f("distinct", distinct);
}

void StatListDetail::Fields(FieldList& f) {
    f("name", name);
    f("values", values);
}

void AttributeDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("value", value);
}

void ReferenceDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("itemDefinitionId", itemDefinitionId);
    f("referenceId", referenceId);
}

void EnumDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("definitionId", definitionId);
    f("distinct", distinct);
}

void AssetReferenceDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("type", type);
    f("assetReference", assetReference);
}

}  // namespace pelora

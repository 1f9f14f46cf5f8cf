#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "definitions/properties/columns.h"
#include "foundation/scene/asset_reference.h"

// The values that a configured thing carries. Each has the id of its column.
namespace pelora {

struct StatDetail : BaseData {
    StatValue value;
    bool distinct = false;

    StatDetail() = default;
    explicit StatDetail(std::string name) : BaseData(0, std::move(name)) {}
    explicit StatDetail(const StatDefinition& column)
        : BaseData(column), value(column.initValue), distinct(column.distinct) {}
    void Fields(FieldList& f);
};

struct StatListDetail {
    std::string name;
    std::vector<StatValue> values;

    void Fields(FieldList& f);
};

struct AttributeDetail : BaseData {
    AttributeValue value;

    AttributeDetail() = default;
    explicit AttributeDetail(const AttributeDefinition& column) : BaseData(column), value(column.initValue) {}
    void Fields(FieldList& f);
};

struct ReferenceDetail : BaseData {
    int itemDefinitionId = 0;
    /// The item that is pointed at.
    int referenceId = kNoId;

    ReferenceDetail() = default;
    explicit ReferenceDetail(const ReferenceDefinition& column)
        : BaseData(column), itemDefinitionId(column.itemDefinitionId) {}
    void Fields(FieldList& f);
};

/// Its `name` is the chosen value of the enumeration.
struct EnumDetail : BaseData {
    int definitionId = 0;
    bool distinct = false;

    EnumDetail() = default;
    /// Chooses the first value, and throws when there is none.
    explicit EnumDetail(const EnumPropertyDefinition& column);

    int Id() const { return id; }
    const EnumDefinition* Definition() const;
    void Fields(FieldList& f);
};

/// An asset that is loaded when it is first needed. Loading changes nothing that is stored.
struct AssetReferenceDetail : BaseData {
    AssetType type = AssetType::Sprite;
    mutable AssetReference assetReference;

    AssetReferenceDetail() = default;
    explicit AssetReferenceDetail(const AssetReferenceDefinition& column) : BaseData(column), type(column.type) {}

    /// Callers share one load and its outcome; after a failure the next call loads again. A template that is loaded
    /// can then be had from the pool under the reference's key.
    Task<> LoadAssetAsync() const;
    std::optional<Asset> Origin() const { return assetReference.Loaded(); }

    /// The loaded asset, when it is a T.
    template <class T>
    std::optional<T> AssetAs() const {
        const std::optional<Asset> origin = Origin();
        return origin && std::holds_alternative<T>(*origin) ? std::optional(std::get<T>(*origin)) : std::nullopt;
    }

    template <class T>
    Task<T> GetOrLoadAsync() const {
        return AssetReferenceExt::GetOrLoadAsync<T>(assetReference);
    }

    void Fields(FieldList& f);
};

}  // namespace pelora

#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/core/template.h"
#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/routines/task.h"
#include "foundation/scene/pool_system.h"

namespace pelora {

/// Free-form configuration. By reference, its key is the path of a content file without ".json".
using ConfigAsset = std::optional<Json>;

using Asset = std::variant<Template, Sprite, AudioClip, ConfigAsset>;

/// Names an asset that is looked up only when somebody asks for it. It is stored as its key.
class AssetReference {
public:
    AssetReference(std::string key = {}) : key_(std::move(key)) {}

    const std::string& RuntimeKey() const { return key_; }

    /// Ends in a later frame, with `ContentError` when the key names nothing. Callers share a load that is running or
    /// has succeeded; after a failure the next call loads again.
    Task<Asset> Load();

    /// Nothing until a load has succeeded.
    std::optional<Asset> Loaded() const;

    void StoreAs(FieldList& f) { f.Value(key_); }

private:
    std::string key_;
    std::optional<Task<Asset>> load_;
};

namespace detail {

template <class T>
Task<T> AssetAs(Task<Asset> load) {
    const Asset asset = co_await load;
    if (!std::holds_alternative<T>(asset)) throw std::bad_cast();
    co_return std::get<T>(asset);
}

template <class T>
Task<> AwaitAndPool(Task<T> load, std::string key) {
    [[maybe_unused]] const T asset = co_await load;
    if constexpr (std::same_as<T, Template>) PoolSystem::SetObject(key, asset);
}

}  // namespace detail

namespace AssetReferenceExt {

/// The template behind the reference; an empty one when the asset is something else.
Task<Template> GetOrLoadAsync(AssetReference& assetReference);

/// Fails with `std::bad_cast` when the asset is not a T.
template <class T>
Task<T> GetOrLoadAsync(AssetReference& assetReference) {
    return detail::AssetAs<T>(assetReference.Load());
}

}  // namespace AssetReferenceExt

/// A slot that holds a template, a picture or configuration either directly or by reference.
template <class T>
class FlexibleAsset {
public:
    bool useReference = false;
    T directAsset;
    AssetReference assetReference;

    /// The asset; empty while a referenced one has not been loaded.
    operator T() {
        UpdateOrigin();
        return origin_;
    }

    void UpdateOrigin() {
        if (!Resolved() && !useReference) origin_ = directAsset;
    }

    /// Loads through the reference unless the slot is resolved already. A template that is loaded can then be had
    /// from the pool under the reference's key.
    Task<> LoadAssetAsync() {
        if (Resolved()) return {};
        return detail::AwaitAndPool(AssetReferenceExt::GetOrLoadAsync<T>(assetReference), assetReference.RuntimeKey());
    }

    void Fields(FieldList& f) {
        f("useReference", useReference);
        f("assetReference", assetReference);
        if constexpr (std::same_as<T, Template>) {
            f("directAsset", directAsset.name);
            if (f.Loading() && !directAsset.name.empty()) {
                directAsset.build = [name = directAsset.name](Node& node) { Templates::Ins().Get(name).build(node); };
            }
        } else {
            f("directAsset", directAsset);
        }
    }

private:
    bool Resolved() {
        if (origin_) return true;
        const std::optional<Asset> loaded = assetReference.Loaded();
        if (loaded && std::holds_alternative<T>(*loaded)) origin_ = std::get<T>(*loaded);
        return static_cast<bool>(origin_);
    }

    T origin_;
};

}  // namespace pelora

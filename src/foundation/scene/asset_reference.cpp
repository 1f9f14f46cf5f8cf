/*
 * Turns a key into an asset and keeps the load task in the reference, so that later calls and the
 * typed helpers work from one result. LoadByKey asks each source in a fixed order and fails if
 * none knows the key.
 */
#include "foundation/scene/asset_reference.h"

#include "engine/data/content.h"

namespace pelora {
namespace {

Task<Asset> LoadByKey(std::string key) {
    co_await NextFrame();
    // The first kind that matches wins: a key that names both a template and a picture gives the
    // template.
    if (const Template* recipe = Templates::Ins().Find(key)) co_return *recipe;
    if (const Sprite picture(key); picture.Exists()) co_return picture;
    if (const AudioClip sound{key}; sound.Exists()) co_return sound;
    if (const std::string file = key + ".json"; Content::Ins().Exists(file)) {
        co_return ConfigAsset(Content::Ins().ReadJson(file));
    }
    throw ContentError(fmt::format("There is no asset \"{}\"", key));
}

Task<Template> TemplateOrNone(Task<Asset> load) {
    const Asset asset = co_await load;
    const Template* recipe = std::get_if<Template>(&asset);
    co_return recipe ? *recipe : Template{};
}

}  // namespace

Task<Asset> AssetReference::Load() {
    if (!load_ || load_->Failed()) load_ = LoadByKey(key_);
    return *load_;
}

std::optional<Asset> AssetReference::Loaded() const {
    // Asks for the result only after a load has ended well; it never starts one.
    if (!load_ || load_->Running() || load_->Failed()) return std::nullopt;
    return load_->Result();
}

Task<Template> AssetReferenceExt::GetOrLoadAsync(AssetReference& assetReference) {
    return TemplateOrNone(assetReference.Load());
}

}  // namespace pelora

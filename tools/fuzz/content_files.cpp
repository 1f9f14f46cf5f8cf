/*
 * Makes a target with one reader for each JSON asset, one for the English texts and one for SVG
 * pictures. Every reader is paired with a real file as its sample, read from the content packs
 * while the target is built.
 */
#include "board/state/game_configs.h"
#include "core/tutorial/tutorial_asset.h"
#include "definitions/all_assets.h"
#include "engine/data/content.h"
#include "engine/graphics/render/svg.h"
#include "engine/text/localization.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/sandbox.h"
#include "progression/offers/display_price_asset.h"
#include "userdata/base_user_data.h"

namespace pelora::fuzz {
namespace {

void AddFile(Target& target, const std::string& file, void (*load)()) {
    target.AddSample(file, Content::Ins().Read(file).value());
    // Each input gets its own sandbox, and the changed bytes are put in place before load asks for
    // the content. Only JsonError and ContentError count as a refusal.
    target.Add(file, [file, load](const std::string& bytes) {
        Sandbox sandbox;
        Content::Ins().AddPack(RichContent());
        Content::Ins().Override(file, bytes);
        Refusable<JsonError, ContentError>(load);
        sandbox.Finish();
    });
}

}  // namespace

Target ContentFiles() {
    const Sandbox sandbox;
    Content::Ins().AddPack(RichContent() / "../tutorial");
    Content::Ins().AddPack(RichContent());

    Target target;
    // The argument serves only to deduce the asset's type, which gives both the file name and the
    // instance to load.
    const auto addAsset = [&]<class Asset>(const Asset&) {
        AddFile(target, fmt::format("GameAssets/{}.json", ShortClassName(typeid(Asset))), [] { Asset::Ins(); });
    };
    ForEachDefinitionAsset(addAsset);
    addAsset(DisplayPriceAsset::Ins());
    addAsset(TutorialAsset::Ins());
    addAsset(GameConfig::Ins());
    addAsset(BoostersConfig::Ins());
    addAsset(DonutsConfig::Ins());
    addAsset(MapsConfig::Ins());
    AddFile(target, "texts/English.json", [] { Localization::Ins().Translate("TXT_FREE"); });

    target.Add("picture", [](const std::string& bytes) { ParseSvg(bytes); });
    target.AddSample("picture", Content::Ins().Read("art/ui/panel.svg").value());
    return target;
}

}  // namespace pelora::fuzz

/*
 * Starts the definitions up in a fixed order, assets, profile, settings, so that a step that
 * throws leaves the later ones undone.
 */
#include "definitions/load_definitions.h"

#include <fmt/ranges.h>

#include "definitions/all_assets.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

int IdOfProfile(std::string_view name) {
    if (const ProfileConfig* profile = Profiles::Ins().Find(name)) return profile->id;
    const std::vector<std::string> known = ListExt::Map(Profiles::Ins().profiles, &ProfileConfig::name);
    throw ContentError(fmt::format("There is no profile \"{}\"; there are: {}", name, fmt::join(known, ", ")));
}

}  // namespace

void LoadDefinitions(std::string_view profileName) {
    ForEachDefinitionAsset([](const auto&) {});
    // The override must be stored before SelectProfile runs. An unknown name throws here and
    // leaves the configured id as it was.
    if (!profileName.empty()) GlobalConfig::Ins().selectedProfileId = IdOfProfile(profileName);
    GlobalConfig::Ins().SelectProfile();
    World::Current().Provide<FoundationSettings>(std::make_unique<ConfiguredSettings>());
}

}  // namespace pelora

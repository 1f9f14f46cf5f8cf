#include "app/game.h"

#include "ads/cards/themed_ad_presenter.h"
#include "app/launch_failure.h"
#include "app/registries.h"
#include "app/scenes.h"
#include "board/state/game_configs.h"
#include "cloud/firebase_manager.h"
#include "core/tutorial/tutorial_asset.h"
#include "definitions/load_definitions.h"
#include "definitions/settings/global_config.h"
#include "engine/core/template.h"
#include "engine/data/content.h"
#include "engine/text/text_layout.h"
#include "platform/local/local_services.h"
#include "platform/local/storage/data_folder.h"
#include "platform/service_error.h"
#include "progression/offers/display_price_asset.h"
#include "userdata/player_settings.h"

namespace pelora {
namespace {

/// A folder that the player names is the player's own: one that is not there is a launch option mistyped, and no
/// fault of the game's files.
void ChooseContent(const std::filesystem::path& folder) {
    Content& content = Content::Ins();
    try {
        const bool haveOwn = std::filesystem::is_directory(content.Root());
        if (!haveOwn) {
            content.SetRoot(folder.empty() ? content.Root() : folder);
        } else if (!folder.empty()) {
            content.AddPack(folder);
        }
    } catch (const ContentError& missing) {
        if (folder.empty() || std::filesystem::is_directory(folder)) throw;
        throw ContentError(missing.what());
    }
}

/// Reads all of the configuration now, so that a faulty file stops the launch and not a game under way.
void LoadAssets(const std::string& profile) {
    LoadDefinitions(profile);
    DisplayPriceAsset::Ins();
    TutorialAsset::Ins();
    GameConfig::Ins();
    BoostersConfig::Ins();
    DonutsConfig::Ins();
    MapsConfig::Ins();
    for (const std::string& texts : Content::Ins().List("texts")) Content::Ins().ReadJson(texts);
    LoadFonts();
}

/// The link arrives as soon as the cloud has started, which is before the boot looks for an invite.
Task<> FollowLink(std::string link) {
    co_await Until(FirebaseManager::Initialized);
    try {
        co_await Service<CloudLinks>().Follow(link);
    } catch (const ServiceError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void ComposeGame(World& world, const LaunchOptions& options, DesktopAccess desktop) {
    // The boot turns the log on for a profile that asks for it.
    Log::SetEnabled(false);
    ChooseContent(options.contentFolder);
    LoadAssets(options.profile);
    PlayerSettings::Provide();
    ProvideLocalServices(world, {.dataFolder = options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder,
                                 .folderOwner = options.dataFolder.empty() ? FolderOwner::Game : FolderOwner::Player,
                                 .password = GlobalConfig::Ins().savePassword,
                                 .desktop = desktop});
    world.Provide<AdPresenter>(std::make_unique<ThemedAdPresenter>());
    if (!options.link.empty()) FollowLink(options.link);
    FillRegistries();
    Scenes::Ins().Open(kBootScene);
}

bool LaunchGame(World& world, std::vector<std::string> arguments, const TellPlayer& tell) {
    try {
        const auto options =
            ParseCommandLine("halfdozen", "Sort donut slices into whole donuts.", std::move(arguments));
        if (!options) return false;
        ComposeGame(world, *options, DesktopAccess::Real);
        return true;
    } catch (...) {
        // Started from the desktop, the game has no terminal to say so on, and would seem not to start at all.
        tell(LaunchFailureMessage(std::current_exception()));
        throw;
    }
}

}  // namespace pelora

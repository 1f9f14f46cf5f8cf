/*
 * Builds the embedded services and hands them to the world in order of need. The data folder and
 * the two databases come first, then the device's services, the backend's and the ads. Services
 * are wired together by references passed to their constructors, so moving a line can leave a
 * later one without what it takes.
 */
#include "platform/local/local_services.h"

#include "platform/app_info.h"
#include "platform/local/ads/local_ad_classes.h"
#include "platform/local/ads/local_ad_sdks.h"
#include "platform/local/backend/local_cloud_client.h"
#include "platform/local/backend/local_documents.h"
#include "platform/local/backend/local_functions.h"
#include "platform/local/backend/local_remote_config.h"
#include "platform/local/backend/local_sinks.h"
#include "platform/local/local_app_store.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_share_sheet.h"
#include "platform/local/sign_in/local_sign_in_clients.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/local_preferences.h"
#include "platform/local/storage/local_save_store.h"
#include "platform/local/web/game_service.h"
#include "platform/local/web/leaderboard_service.h"
#include "platform/local/web/local_http.h"
#include "platform/local/web/tracking_server.h"

namespace pelora {
namespace {

/// Provides a service under its interface, or under its own type when it has none.
template <class T>
T& Provide(World& world, auto&&... arguments) {
    // Forwarding keeps a database or another service a reference on its way to the constructor, so
    // that no copy is made.
    auto service = std::make_unique<T>(std::forward<decltype(arguments)>(arguments)...);
    // LocalHaptics, for example, is registered as Haptics, the type by which the game asks for it.
    // The return type stays the concrete one, so the result can be passed on to a service that
    // needs it.
    if constexpr (requires { typename T::Interface; }) {
        return world.Provide<typename T::Interface>(std::move(service));
    } else {
        return world.Provide<T>(std::move(service));
    }
}

void ProvideDevice(World& world, DeviceDatabase& device, DesktopAccess desktop) {
    Provide<LocalSaveStore>(world, device);
    Provide<LocalPreferences>(world, device);
    // The inner call registers the clipboard before the share sheet is built on it.
    Provide<LocalShareSheet>(world, Provide<LocalClipboard>(world, desktop));
    Provide<LocalAddressOpener>(world, desktop);
    Provide<LocalHaptics>(world);
    Provide<LocalNotifications>(world);
    Provide<LocalStoreReview>(world);
    Provide<LocalStoreUpdates>(world);
    // The definitions look up the preferences and the app's info when they are called, not here,
    // so they need only the bridge at this point.
    DefineSystemClasses(Provide<LocalNativeBridge>(world));
}

LocalAuth& ProvideAccounts(World& world, DeviceDatabase& device, BackendDatabase& backend) {
    // One token store goes to three sign-in clients and to LocalAuth, so that they all work on the
    // same tokens.
    ProviderTokens& tokens = Provide<ProviderTokens>(world, backend);
    Provide<LocalGoogleSignIn>(world, device, tokens);
    Provide<LocalPlayGames>(world, device, tokens);
    Provide<LocalGameCenter>(world, device, tokens);
    Provide<LocalAppleAuthPlugin>(world);
    return Provide<LocalAuth>(world, device, backend, tokens, Provide<Outbox>(world, backend));
}

void ProvideBackend(World& world, DeviceDatabase& device, BackendDatabase& backend) {
    // The accounts come first, because the documents and the functions both take the auth.
    LocalAuth& auth = ProvideAccounts(world, device, backend);
    Provide<LocalDocuments>(world, backend, auth);
    Provide<LocalFunctions>(world, backend, auth);
    Provide<LocalCloudClient>(world, device);
    // Its constructor already reads the stored values, so the device's database has to be ready by
    // now.
    Provide<LocalRemoteConfig>(world, device);
    Provide<LocalMessaging>(world, device);
    Provide<LocalLinks>(world, backend);
    Provide<LocalAnalytics>(world);
    Provide<LocalAttribution>(world);
    // The tracking server, both route sets and the HTTP service share this one object.
    WebServices& web = Provide<WebServices>(world);
    Provide<TrackingServer>(world, web);
    RouteGameService(web);
    RouteLeaderboardService(web, Provide<LeaderboardStore>(world, backend));
    Provide<LocalHttp>(world, web);
}

void ProvideAds(World& world) {
    LocalAds& ads = Provide<LocalAds>(world);
    Provide<LocalUnitAdSdk>(world, ads);
    Provide<LocalKeyedAdSdk>(world, ads);
    // Looks up the bridge that ProvideDevice registered, so the ads cannot be provided before the
    // device.
    DefineAdClasses(world, Local<LocalNativeBridge>(), ads);
}

}  // namespace

void ProvideLocalServices(World& world, const LocalServiceOptions& options) {
    // Everything below takes its paths from this folder, unless the options name another file for
    // the backend.
    const std::filesystem::path& folder = Provide<DataFolder>(world, options.dataFolder, options.folderOwner).Path();
    Provide<AppInfo>(world).dataFolder = folder;
    auto& device = Provide<DeviceDatabase>(world, folder / "device.db", options.password);
    // An empty option puts the backend beside the device's database; a given path lets it live
    // outside the data folder.
    auto& backend =
        Provide<BackendDatabase>(world, options.backendFile.empty() ? folder / "backend.db" : options.backendFile);
    ProvideDevice(world, device, options.desktop);
    ProvideBackend(world, device, backend);
    ProvideAds(world);
}

}  // namespace pelora

/*
 * Fetches the list of promoted games once the cloud is initialized, and loads their pictures.
 * Textures already loaded are kept in memory by game Id, one map for images and one for icons.
 */
#include "analytics/promotion/igp.h"

#include "analytics/promotion/igp_resource_manager.h"
#include "cloud/firebase_manager.h"
#include "platform/device.h"

namespace pelora {

using IGPResourceManager::kIcon;
using IGPResourceManager::kImage;

void IGP::Init() {
    IGP& self = Ins();
    self.fetching_ = true;
    if (FirebaseManager::Initialized()) {
        self.Fetch();
    } else {
        FirebaseManager::onInitialized().Add(&self, &IGP::OnCloudInitialized);
    }
}

Task<> IGP::GetGameSelectionAsync() {
    try {
        IGPGameInfos reply = co_await Get<IGPGameInfos>("game-selections");
        // A reply without data leaves the earlier list in place.
        if (reply.data) Ins().gameSelectionInfos_ = std::move(reply.data);
    } catch (const std::exception& error) {
        // Caught here, so that Fetch still goes on to clear fetching_ and raise onFetchDone_.
        Log::Error("{}", error.what());
    }
}

Task<> IGP::PrecacheResources() {
    if (!GameSelectionInfos()) co_return;
    // A copy, since another fetch may replace the list meanwhile.
    const std::vector<IGPGameInfo> games = *GameSelectionInfos();
    for (const IGPGameInfo& game : games) {
        if (IGPResourceManager::IsAvailableCached(game, kImage)) continue;
        // Both loads are created before either is awaited, so they can overlap.
        const auto image = IGPResourceManager::LoadTextureAsync(game, kImage);
        const auto icon = IGPResourceManager::LoadTextureAsync(game, kIcon);
        co_await image;
        co_await icon;
    }
}

Task<std::optional<Texture>> IGP::GetGameImageAsync(const IGPGameInfo& game) {
    return Ins().Remembered(&Ins().imageCacheds_, game, kImage);
}

Task<std::optional<Texture>> IGP::GetGameIconAsync(const IGPGameInfo& game) {
    return Ins().Remembered(&Ins().iconCacheds_, game, kIcon);
}

void IGP::OpenStore(const IGPGameInfo& game) {
    if (game.Identifier.empty()) return;
    Service<AddressOpener>().Open(fmt::format("market://details?id={}", EscapeComponent(game.Identifier)));
}

void IGP::OnCloudInitialized() {
    // Removed at once, so that a later notice does not fetch again.
    FirebaseManager::onInitialized().Remove(this, &IGP::OnCloudInitialized);
    Fetch();
}

Task<> IGP::Fetch() {
    co_await GetGameSelectionAsync();
    // Not awaited: the end of the fetch is announced without waiting for the pictures.
    PrecacheResources();
    fetching_ = false;
    onFetchDone_();
}

// The game is taken by value, since the caller's may be gone when the load ends. A failed load is
// not stored, so the next call tries again.
Task<std::optional<Texture>> IGP::Remembered(Textures* textures, IGPGameInfo game, const char* type) {
    if (textures->contains(game.Id)) co_return textures->at(game.Id);
    const std::optional<Texture> texture = co_await IGPResourceManager::LoadTextureAsync(game, type);
    if (texture) textures->insert_or_assign(game.Id, *texture);
    co_return texture;
}

}  // namespace pelora

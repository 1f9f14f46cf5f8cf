#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/game_service_api.h"
#include "analytics/promotion/igp_game_info.h"
#include "engine/graphics/texture.h"

namespace pelora {

/// Promotes the maker's other games: fetches their list, hands out their pictures and opens their store pages. It
/// knows no game until somebody calls `Init`.
class IGP : public PerWorld<IGP> {
public:
    /// Fetches the list, once the cloud services have started.
    static void Init();
    static bool Fetching() { return Ins().fetching_; }
    /// Raised when the fetch has ended, well or not.
    static Event<>& OnFetchDone() { return Ins().onFetchDone_; }

    static const std::optional<std::vector<IGPGameInfo>>& GameSelectionInfos() { return Ins().gameSelectionInfos_; }
    /// Games are shown in pairs, so one counts as none.
    static bool HaveGameSelection() { return GameSelectionInfos() && GameSelectionInfos()->size() > 1; }

    template <class T>
    static Task<T> Get(const std::string& request) {
        return GameServiceAPI::Get<T>("/igp/" + request);
    }

    /// A failure is logged, and leaves the list as it was; so does a reply without a list.
    static Task<> GetGameSelectionAsync();
    /// Downloads what is missing, one game at a time.
    static Task<> PrecacheResources();

    static Task<std::optional<Texture>> GetGameImageAsync(const IGPGameInfo& game);
    static Task<std::optional<Texture>> GetGameIconAsync(const IGPGameInfo& game);

    static void OpenStore(const IGPGameInfo& game);

private:
    using Textures = std::map<std::string, Texture>;

    void OnCloudInitialized();
    Task<> Fetch();
    Task<std::optional<Texture>> Remembered(Textures* textures, IGPGameInfo game, const char* type);

    std::optional<std::vector<IGPGameInfo>> gameSelectionInfos_;
    bool fetching_ = false;
    Event<> onFetchDone_;
    Textures imageCacheds_;
    Textures iconCacheds_;
};

}  // namespace pelora

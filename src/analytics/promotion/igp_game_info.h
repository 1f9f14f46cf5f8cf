#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace pelora {

/// One of the maker's other games, as the game service describes it. Every text comes from outside.
struct IGPGameInfo {
    /// The key of its cached pictures.
    std::string Id;
    std::string Name;
    std::string Excludes;
    bool Show = false;
    /// Its package name in the store.
    std::string Identifier;
    std::string IosAppId;
    std::string IconUrl;
    std::string ImageUrl;
    float IosRankPoint = 0;
    /// The rating that is shown as stars.
    float AndroidRankPoint = 0;
    std::string PolicyLink;

    void Fields(FieldList& f) {
        f("Id", Id);
        f("Name", Name);
        f("Excludes", Excludes);
        f("Show", Show);
        f("Identifier", Identifier);
        f("IosAppId", IosAppId);
        f("IconUrl", IconUrl);
        f("ImageUrl", ImageUrl);
        f("IosRankPoint", IosRankPoint);
        f("AndroidRankPoint", AndroidRankPoint);
        f("PolicyLink", PolicyLink);
    }
};

/// The reply to the request for promoted games.
struct IGPGameInfos {
    int result = 0;
    std::optional<std::vector<IGPGameInfo>> data;

    void Fields(FieldList& f) {
        f("result", result);
        f("data", data);
    }

    /// A game without an id could not be told from another.
    void OnAfterDeserialize() {
        if (data) std::erase_if(*data, [](const IGPGameInfo& game) { return game.Id.empty(); });
    }
};

/// Two games that are shown side by side.
struct IGPGameSelection {
    IGPGameInfo Game1;
    IGPGameInfo Game2;
};

}  // namespace pelora

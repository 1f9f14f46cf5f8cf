#pragma once

#include <vector>

#include "definitions/records/base_data.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// One step of a navigation: a game event, and the wait before it.
struct NavigationPath : BaseData {
    int gameEventId = 0;
    /// In seconds of game time; 0 waits one frame.
    float delayTime = 0;

    using BaseData::BaseData;
    void Fields(FieldList& f) {
        BaseData::Fields(f);
        f("gameEventId", gameEventId);
        f("delayTime", delayTime);
    }
};

/// The way to one place of the game.
struct NavigationData : BaseData {
    std::vector<NavigationPath> paths;

    using BaseData::BaseData;
    void Fields(FieldList& f) {
        BaseData::Fields(f);
        f("paths", paths);
    }
};

/// The places that a button or a quest can take the player to.
class NavigationAsset : public SingletonScriptObject<NavigationAsset> {
public:
    std::vector<NavigationData> navigationDatas;

    const NavigationData* FindNavigationData(int id) const { return FindById(navigationDatas, id); }
    void Fields(FieldList& f) { f("navigationDatas", navigationDatas); }
};

}  // namespace pelora

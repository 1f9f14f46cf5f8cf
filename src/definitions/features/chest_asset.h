#pragma once

#include <string>
#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/rewards/reward_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

struct ChestLayer;

/// What opening a chest gives.
struct ChestContent {
    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;

    void Fields(FieldList& f);
};

struct ChestDetail : BaseData {
    std::string displayName;
    Sprite icon;
    Sprite keyIcon;
    ChestContent content;
    /// The active layer may replace the content.
    bool layerEnabled = false;
    std::string trackingId;

    ChestDetail() = default;
    explicit ChestDetail(std::string name) : BaseData(name), displayName(name) {}
    void Fields(FieldList& f);
};

/// The chests that rewards, shops and keys refer to.
class ChestAsset : public SingletonScriptObject<ChestAsset>, public LayeredAsset {
public:
    std::vector<ChestDetail> chests;

    const ChestDetail* Find(int id) const { return FindById(chests, id); }
    const ChestLayer* GetChestLayer(const LayerDetail* layer, const ChestDetail& chest) const;
    /// What the chest gives this player: the active layer's content when it has one, else the chest's own.
    const ChestContent& GetActualChestContent(const ChestDetail& chest) const;

    void Fields(FieldList& f);
};

}  // namespace pelora

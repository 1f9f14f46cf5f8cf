#pragma once

#include <array>
#include <vector>

#include "definitions/rewards/reward_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// One prize of a game of chance, drawn by its weight against the others.
struct BaseGatchaItemDetail : BaseData {
    Sprite icon;
    int weight = 1000;
    float probability = 1;
    RewardDetail reward;
    bool isBigReward = false;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// A segment of a wheel.
struct SpinItemConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

/// One of the nine boxes.
struct LuckyBoxConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

enum class GatchaDrawMethod { Table, Reward };
constexpr std::string_view EnumNames(GatchaDrawMethod) {
    return "Table, Reward";
}

/// A prize wheel.
struct SpinDetail : BaseData {
    bool freePerDay = true;
    /// How many spins can be bought at once, and the factor on their price.
    int multiSpin = 5;
    float multiSpinDiscount = 0.8f;
    PriceConfig cost;
    std::vector<SpinItemConfig> spinItems;
    bool pointEnabled = false;
    Sprite pointIcon;
    std::vector<PointReward> pointRewards;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;

    using BaseData::BaseData;
    const SpinItemConfig* FindSpinItem(int itemId) const { return FindById(spinItems, itemId); }
    void Fields(FieldList& f);
};

/// A draw among nine boxes.
struct LuckyBoxesDetail : BaseData {
    static constexpr std::size_t kBoxCount = 9;

    PriceConfig cost;
    std::array<LuckyBoxConfig, kBoxCount> boxes;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;

    LuckyBoxesDetail() = default;
    /// With new boxes named "Box 1" to "Box 9".
    explicit LuckyBoxesDetail(std::string name);
    void Fields(FieldList& f);
};

/// The two games of chance. An event of either lasts so many days.
class GatchaAsset : public SingletonScriptObject<GatchaAsset> {
public:
    int spinDuration = 4;
    std::vector<SpinDetail> spins;
    int luckyBoxDuration = 4;
    std::vector<LuckyBoxesDetail> luckyBoxes;

    const SpinDetail* FindSpin(int spinId) const { return FindById(spins, spinId); }
    const LuckyBoxesDetail* FindNineBoxes(int boxesId) const { return FindById(luckyBoxes, boxesId); }
    void Fields(FieldList& f);
};

}  // namespace pelora

/*
 * Maps the wheels and the nine-box draws to content keys. Segments and boxes add no fields of
 * their own, so the base prize's list serves both.
 */
#include "definitions/features/gatcha_asset.h"

namespace pelora {

LuckyBoxesDetail::LuckyBoxesDetail(std::string name) : BaseData(std::move(name)) {
    // Replaces each default box with a named one, counting from 1 to 9; icon, weight and reward
    // keep their defaults. The default constructor skips this, so its boxes are not given these
    // names.
    for (int number = 1; LuckyBoxConfig & box : boxes) box = LuckyBoxConfig("Box " + std::to_string(number++));
}

void BaseGatchaItemDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("icon", icon);
    f("weight", weight);
    f("probability", probability);
    f("reward", reward);
    f("isBigReward", isBigReward);
}

void SpinDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("freePerDay", freePerDay);
    f("multiSpin", multiSpin);
    f("multiSpinDiscount", multiSpinDiscount);
    f("cost", cost);
    f("spinItems", spinItems);
    f("pointEnabled", pointEnabled);
    f("pointIcon", pointIcon);
    f("pointRewards", pointRewards);
    f("drawMethod", drawMethod);
}

void LuckyBoxesDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("cost", cost);
    f("boxes", boxes);
    f("drawMethod", drawMethod);
}

void GatchaAsset::Fields(FieldList& f) {
    f("spinDuration", spinDuration);
    f("spins", spins);
    f("luckyBoxDuration", luckyBoxDuration);
    f("luckyBoxes", luckyBoxes);
}

}  // namespace pelora

/*
 * Keeps a set of boxes whose prizes are decided only on opening. `OpenRandomBox` draws among the
 * prizes whose ids are not in `openedBoxIds_`, and `SetBoxOpened` must follow with the result, or
 * a later draw could give the same prize again.
 */
#include "progression/gacha/lucky_boxes.h"

#include <algorithm>

#include "progression/gacha/user_gatcha.h"
#include "progression/gacha/weighted_draw.h"

namespace pelora {

const LuckyBoxConfig* LuckyBox::Config() const {
    const LuckyBoxesPtr& set = UserGatcha::Ins().LuckyBoxes();
    return set && Opened() ? FindById(set->Detail()->boxes, id_) : nullptr;
}

LuckyBoxes::LuckyBoxes(const LuckyBoxesDetail& detail) : id_(detail.id), boxes_(detail.boxes.size()) {
    std::ranges::generate(boxes_, [] { return std::make_shared<LuckyBox>(); });
}

void LuckyBoxes::Fields(FieldList& f) {
    f("id", id_);
    f("boxes", boxes_);
    f("openedBoxIds", openedBoxIds_);
}

const LuckyBoxConfig& LuckyBoxes::OpenRandomBox() const {
    std::vector<const LuckyBoxConfig*> left;
    for (const LuckyBoxConfig& prize : Detail()->boxes) {
        if (std::ranges::count(openedBoxIds_, prize.id) == 0) left.push_back(&prize);
    }
    // A lone prize is taken whatever its weight: of 1, 2 and 3 with 1 and 3 opened, 2.
    return left.size() == 1 ? *left.front() : *DrawByWeight(left, &LuckyBoxConfig::weight);
}

void LuckyBoxes::SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config) {
    openedBoxIds_.push_back(config.id);
    box.Open(config.id);
    UserGatcha::Ins().Save();
    onBoxOpened(box);
}

}  // namespace pelora

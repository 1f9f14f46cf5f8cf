#pragma once

#include <vector>

#include "board/rules/color_type.h"
#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/sprite.h"

namespace pelora {

struct StatCardData {
    UserStatId UserStat;
    pelora::ColorType ColorType;
    Sprite CardSprite;
};

/// Flies a collection card from its own node, under a canvas, to the collection's icon.
class CollectCardAnimation : public Component {
public:
    /// Comes with the six cards and their look.
    CollectCardAnimation();

    std::vector<StatCardData> cardDataList;
    Handle<Node> target;
    Template cardPrefab;

    /// Chooses the card of the next flights. The last entry that matches wins; with none, nothing flies.
    void SetStatCardIcon(UserStatId cardStat);
    void SetStatCardIcon(ColorType cardColor);
    void FlyToTarget(float duration);

private:
    template <class Key>
    void Choose(Key StatCardData::* key, Key value);
    void ShakeTarget();

    Sprite cardSprite_;
};

}  // namespace pelora

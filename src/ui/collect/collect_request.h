#pragma once

#include <cstdint>

#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/sprite.h"

namespace pelora {

class Currency;

enum class CollectType { Currency, Item, ChestKey, Stat };

/// A gain that has yet to fly to its counter. The kinds below only fill one in, so each is kept as a plain request.
struct CollectRequest {
    CollectType type = CollectType::Currency;
    std::int64_t amount = 0;
    /// The look of one flying unit; the template, when there is one, takes the place of the icon.
    Sprite icon;
    Template prefab;
    /// The id of the currency, item definition or stat.
    int subjectId = kNoId;
};

struct CollectCurrency : CollectRequest {
    CollectCurrency(const Currency& currency, std::int64_t amount);
};

struct CollectItem : CollectRequest {
    CollectItem(ItemDefinitionId definitionId, std::int64_t amount, Sprite icon, Template prefab = {})
        : CollectRequest{CollectType::Item, amount, std::move(icon), std::move(prefab), definitionId} {}
};

struct CollectStat : CollectRequest {
    CollectStat(int statId, std::int64_t amount);
};

}  // namespace pelora

#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/singleton_script_object.h"

namespace pelora {

class ContentAudit;

/// The price that is shown for each product id, as a finished text such as "$1.99".
class DisplayPriceAsset : public SingletonScriptObject<DisplayPriceAsset> {
public:
    std::map<std::string, std::string> prices;

    std::optional<std::string> Find(const std::string& productId) const {
        const auto found = prices.find(productId);
        return found == prices.end() ? std::nullopt : std::optional(found->second);
    }

    /// What a buy button says, also for a product that the table lacks.
    std::string TextFor(const std::string& productId) const { return Find(productId).value_or("Get"); }

    void Fields(FieldList& f) { f("prices", prices); }
};

/// Every product that is for sale has a price.
void AuditDisplayPrices(ContentAudit& audit);

}  // namespace pelora

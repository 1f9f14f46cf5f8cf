#pragma once

#include "definitions/all_assets.h"
#include "support/world_test.h"

namespace pelora {

/// A test over `tests/definitions/pack`, which has a little of everything.
class DefinitionsTest : public WorldTest {
protected:
    DefinitionsTest() { UsePack(); }

    static void UsePack() { Content::Ins().AddPack(Content::Ins().Root() / "../tests/definitions/pack"); }

    template <class Asset>
    static Asset& Author(std::string json) {
        Content::Ins().Override(Asset::FileName(), std::move(json));
        return Asset::Ins();
    }

    /// The ids of a list of records.
    static std::vector<int> Ids(const auto& records) {
        std::vector<int> ids;
        for (const auto* record : records) ids.push_back(record->id);
        return ids;
    }
};

}  // namespace pelora

#include "userdata/remote/update_journal.h"

#include <fmt/format.h>

#include "definitions/settings/global_config.h"
#include "platform/save_store.h"
#include "userdata/local_data.h"

namespace pelora::remotedata::UpdateJournal {
namespace {

std::string EntryOf(const DocumentPath& document) {
    return LocalData::EncodeString(fmt::format("UpdateJournal.{}", fmt::join(document, ".")));
}

}  // namespace

void Keep(const DocumentPath& document, const Json& confirmed, const std::vector<FieldUpdate>& updates) {
    SaveStore& store = Service<SaveStore>();
    try {
        if (updates.empty()) return store.Delete(EntryOf(document));
        Json journal = Json::Object({{"confirmed", confirmed}});
        for (const auto& [path, value] : updates) journal["updates"][path] = value;
        store.Save(EntryOf(document), journal.Dump(), GlobalConfig::Ins().savePassword);
    } catch (const std::exception& error) {
        Log::Warning("The unconfirmed cloud changes could not be kept: {}", error.what());
    }
}

std::vector<FieldUpdate> Recover(const DocumentPath& document, const Json& snapshot) {
    SaveStore& store = Service<SaveStore>();
    std::vector<FieldUpdate> updates;
    try {
        if (!store.Exists(EntryOf(document))) return {};
        const Json journal = Json::Parse(store.Load(EntryOf(document), GlobalConfig::Ins().savePassword));
        if (journal.At("confirmed") != snapshot) return {};
        for (const auto& [path, value] : journal.At("updates").Members()) updates.push_back({path, value});
    } catch (const std::exception& error) {
        Log::Warning("The unconfirmed cloud changes could not be read: {}", error.what());
    }
    return updates;
}

}  // namespace pelora::remotedata::UpdateJournal

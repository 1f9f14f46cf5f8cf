#include "userdata/remote/update_journal.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "definitions/settings/global_config.h"
#include "platform/save_store.h"
#include "userdata/local_data.h"

namespace pelora::remotedata::UpdateJournal {
namespace {

std::string EntryOf(const DocumentPath& document) {
    return LocalData::EncodeString(fmt::format("UpdateJournal.{}", fmt::join(document, ".")));
}

/// Which document the device follows, and whether it has gone on without it.
std::string DeviceEntry() {
    return LocalData::EncodeString("UpdateJournal");
}

const std::string& Password() {
    return GlobalConfig::Ins().savePassword;
}

std::string NameOf(const DocumentPath& document) {
    return fmt::format("{}", fmt::join(document, "/"));
}

struct Followed {
    std::string document;
    bool offline = false;

    void Save() const {
        const Json device = Json::Object({{"document", document}, {"offline", offline}});
        Service<SaveStore>().Save(DeviceEntry(), device.Dump(), Password());
    }
};

/// None when no document has been followed yet, or when that cannot be read.
std::optional<Followed> Device() {
    SaveStore& store = Service<SaveStore>();
    try {
        if (!store.Exists(DeviceEntry())) return std::nullopt;
        const Json device = Json::Parse(store.Load(DeviceEntry(), Password()));
        return Followed{device.At("document").AsText(), device.At("offline").AsBool()};
    } catch (const std::exception& error) {
        Log::Warning("The cloud document that the device follows could not be read: {}", error.what());
        return std::nullopt;
    }
}

void NoteOffline(bool offline) {
    std::optional<Followed> device = Device();
    if (!device || device->offline == offline) return;
    device->offline = offline;
    try {
        device->Save();
    } catch (const std::exception& error) {
        Log::Warning("The progress made without the cloud could not be noted: {}", error.what());
    }
}

/// Where another device has changed the document since the device last knew it: the deepest fields of `snapshot`
/// that are as none of the `known` states made them. Those are the document as it was confirmed, then as each update
/// without an answer and at last the kept changes made it, since any of those may have reached the cloud.
void ChangedElsewhere(const Json* snapshot, const std::vector<const Json*>& known, const std::string& path,
                      std::vector<std::string>& changed) {
    const Json none;
    const Json& now = snapshot ? *snapshot : none;
    const auto valueOf = [&](const Json* state) -> const Json& { return state ? *state : none; };
    if (std::ranges::any_of(known, [&](const Json* state) { return valueOf(state) == now; })) return;
    if (!now.IsObject() || std::ranges::none_of(known, [&](const Json* state) { return valueOf(state).IsObject(); })) {
        changed.push_back(path);
        return;
    }
    std::set<std::string> names;
    for (const Json* fields : known) {
        if (fields && fields->IsObject()) {
            for (const auto& [name, value] : fields->Members()) names.insert(name);
        }
    }
    for (const auto& [name, value] : now.Members()) names.insert(name);
    for (const std::string& name : names) {
        std::vector<const Json*> inside;
        for (const Json* state : known) inside.push_back(state ? state->Find(name) : nullptr);
        ChangedElsewhere(now.Find(name), inside, path.empty() ? name : path + '.' + name, changed);
    }
}

/// The field, one inside it, or one that holds it.
bool Overlaps(const std::string& path, const std::string& other) {
    const auto& [shorter, longer] = std::ranges::minmax(path, other, {}, &std::string::size);
    return shorter.empty() ||
           (longer.starts_with(shorter) && (longer.size() == shorter.size() || longer[shorter.size()] == '.'));
}

}  // namespace

void Keep(const DocumentPath& document, const Json& confirmed, const std::vector<FieldUpdate>& updates,
          const Unanswered& unanswered) {
    // Kept when all has arrived too: it is how a later start knows whether anyone else changed the document.
    Json journal = Json::Object({{"confirmed", confirmed}, {"updates", Json::Object()}});
    for (const FieldUpdate& update : updates) journal["updates"][update.path] = update.value;
    // Only while an update waits for its answer, so that a journal without one reads as it always has.
    for (const std::vector<FieldUpdate>& upload : unanswered) {
        Json sent = Json::Object();
        for (const FieldUpdate& update : upload) sent[update.path] = update.value;
        journal["sent"].Append(std::move(sent));
    }
    Service<SaveStore>().Save(EntryOf(document), journal.Dump(), Password());
}

bool Follow(const DocumentPath& document) {
    try {
        Followed{NameOf(document)}.Save();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The cloud document that the device follows could not be noted: {}", error.what());
        return false;
    }
}

void KeepOffline() {
    NoteOffline(true);
}

void ForgetOffline() {
    NoteOffline(false);
}

Recovery Recover(const DocumentPath& document, const Json& snapshot) {
    SaveStore& store = Service<SaveStore>();
    Recovery recovery;
    try {
        if (!store.Exists(EntryOf(document))) return {};
        const Json journal = Json::Parse(store.Load(EntryOf(document), Password()));
        const Json& confirmed = journal.At("confirmed");
        std::vector<FieldUpdate> kept;
        for (const auto& [path, value] : journal.At("updates").Members()) kept.push_back({path, value});
        // The updates sent may have arrived with no answer, as those sent at a quit do, one after another, and so may
        // the last changes. A value that a later change replaced is still the device's own.
        std::vector<Json> states{confirmed};
        if (const Json* sent = journal.Find("sent")) {
            for (const Json& upload : sent->Items()) {
                Json state = states.back();
                for (const auto& [path, value] : upload.Members()) FieldUpdate{path, value}.ApplyTo(state);
                states.push_back(std::move(state));
            }
        }
        Json arrived = states.back();
        for (const FieldUpdate& update : kept) update.ApplyTo(arrived);
        states.push_back(std::move(arrived));
        std::vector<const Json*> known;
        for (const Json& state : states) known.push_back(&state);
        std::vector<std::string> elsewhere;
        ChangedElsewhere(&snapshot, known, {}, elsewhere);

        const std::optional<Followed> device = Device();
        if (elsewhere.empty() && device && device->document == NameOf(document) && device->offline) {
            return {.deviceIsNewer = true};
        }
        // A change gives way only to another device's change of the same field.
        std::erase_if(kept, [&](const FieldUpdate& update) {
            return std::ranges::any_of(elsewhere, [&](const std::string& path) { return Overlaps(path, update.path); });
        });
        recovery.updates = std::move(kept);
    } catch (const std::exception& error) {
        Log::Warning("The unconfirmed cloud changes could not be read: {}", error.what());
        // The next changes to be kept take its place.
        Guarded([&] { LocalData::BackUp(EntryOf(document), "UpdateJournal"); });
    }
    return recovery;
}

}  // namespace pelora::remotedata::UpdateJournal

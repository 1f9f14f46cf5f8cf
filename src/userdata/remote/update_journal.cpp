#include "userdata/remote/update_journal.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "definitions/settings/global_config.h"
#include "platform/encoding/crypto.h"
#include "platform/save_store.h"
#include "userdata/local_data.h"

namespace pelora::remotedata::UpdateJournal {
namespace {

constexpr std::size_t kDeviceNameLength = 12;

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

Json ToJson(const FieldUpdate& update) {
    return Json::Object({{"path", update.path}, {update.increment ? "add" : "value", update.value}});
}

FieldUpdate UpdateOf(const Json& stored) {
    const std::string& path = stored.At("path").AsText();
    if (const Json* change = stored.Find("add")) {
        if (!change->IsNumber()) change->Reject("a number");
        return FieldUpdate::Increment(path, *change);
    }
    return {path, stored.At("value")};
}

/// Where another device has changed the document since the device last knew it, as a journal without marks told it:
/// the deepest fields of `snapshot` that are as none of the `known` states made them. Those are the document as it
/// was confirmed, then as each update without an answer and at last the kept changes made it, since any of those may
/// have reached the cloud.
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

/// The kept changes of a journal without marks, as its version sent them again: all but those of the fields that
/// another device changed, one inside them or one that holds them.
Change ChangeWithoutMarks(const Json& journal, const Json& snapshot) {
    const Json& confirmed = journal.At("confirmed");
    Change kept;
    for (const auto& [path, value] : journal.At("updates").Members()) kept.updates.push_back({path, value});
    std::vector<Json> states{confirmed};
    if (const Json* sent = journal.Find("sent")) {
        for (const Json& upload : sent->Items()) {
            Json state = states.back();
            for (const auto& [path, value] : upload.Members()) FieldUpdate{path, value}.ApplyTo(state);
            states.push_back(std::move(state));
        }
    }
    Json arrived = states.back();
    kept.ApplyTo(arrived);
    states.push_back(std::move(arrived));
    std::vector<const Json*> known;
    for (const Json& state : states) known.push_back(&state);
    std::vector<std::string> elsewhere;
    ChangedElsewhere(&snapshot, known, {}, elsewhere);
    std::erase_if(kept.updates, [&](const FieldUpdate& update) {
        return std::ranges::any_of(elsewhere, [&](const std::string& path) { return Overlaps(path, update.path); });
    });
    return kept;
}

Kept Read(const Json& journal, const Json& snapshot) {
    Kept kept{.confirmed = journal.At("confirmed")};
    if (!journal.Contains("changes")) {
        kept.device = Fresh({}).device;
        kept.changes.push_back(ChangeWithoutMarks(journal, snapshot));
        return kept;
    }
    kept.device = journal.At("device").AsText();
    kept.uploads = journal.At("uploads").AsInt64();
    if (kept.device.empty() || kept.device.find_first_of(".:") != std::string::npos)
        journal.At("device").Reject("a name");
    for (const Json& stored : journal.At("changes").Items()) {
        Change& change = kept.changes.emplace_back();
        change.upload = stored.At("upload").AsInt64();
        for (const Json& update : stored.At("updates").Items()) change.updates.push_back(UpdateOf(update));
    }
    return kept;
}

}  // namespace

std::string EntryOf(const DocumentPath& document) {
    return LocalData::EncodeString(fmt::format("UpdateJournal.{}", fmt::join(document, ".")));
}

void Keep(const DocumentPath& document, const Kept& kept, bool follow) {
    Json journal = Json::Object({{"confirmed", kept.confirmed},
                                 {"device", kept.device},
                                 {"uploads", kept.uploads},
                                 {"changes", Json::Array()}});
    for (const Change& change : kept.changes) {
        Json updates = Json::Array();
        for (const FieldUpdate& update : change.updates) updates.Append(ToJson(update));
        journal["changes"].Append(Json::Object({{"upload", change.upload}, {"updates", std::move(updates)}}));
    }
    Service<SaveStore>().Save(EntryOf(document), journal.Dump(), Password());
    if (follow) Followed{NameOf(document)}.Save();
}

void KeepOffline() {
    NoteOffline(true);
}

void ForgetOffline() {
    NoteOffline(false);
}

Kept Fresh(const Json& document) {
    return {.confirmed = document, .device = Crypto::RandomToken(kDeviceNameLength)};
}

Kept Recover(const DocumentPath& document, const Json& snapshot) {
    SaveStore& store = Service<SaveStore>();
    try {
        if (store.Exists(EntryOf(document))) {
            Kept kept = Read(Json::Parse(store.Load(EntryOf(document), Password())), snapshot);
            // A change that no document can take would stop every start.
            Json known = kept.confirmed;
            for (const Change& change : kept.changes) change.ApplyTo(known);
            const std::optional<Followed> device = Device();
            kept.offline = device && device->document == NameOf(document) && device->offline;
            return kept;
        }
    } catch (const std::exception& error) {
        Log::Warning("The unconfirmed cloud changes could not be read: {}", error.what());
        // The next changes to be kept take its place.
        Guarded([&] { LocalData::BackUp(EntryOf(document), "UpdateJournal"); });
    }
    return Fresh(snapshot);
}

}  // namespace pelora::remotedata::UpdateJournal

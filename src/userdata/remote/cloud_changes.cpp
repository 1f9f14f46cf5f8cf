/*
 * Turns differences between JSON documents into field updates and decides which of them a device
 * still has to send. Change::Record builds the updates, Marked adds the traces of an upload, and
 * StillOwed reads those traces in a newer document to sort the kept changes into arrived,
 * overruled and owed. The functions share no state and work on what they are given. Paths are
 * split at dots, so neither a field name nor a device name may hold one, and a device name may
 * hold no colon either.
 */
#include "userdata/remote/cloud_changes.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace pelora::remotedata {
namespace {

constexpr std::string_view kMarks = "Marks";
constexpr std::string_view kWriters = "Writers";
/// Where a field's writer stands under `Writers`, beside what is written inside the field.
constexpr std::string_view kWriter = "_";

std::string Joined(std::string_view path, std::string_view name) {
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

/// The field itself or one inside it.
bool IsWithin(std::string_view path, std::string_view field) {
    // The next character must be a dot, or "Stats.12" would pass as a field inside "Stats.1".
    return path.starts_with(field) && (path.size() == field.size() || path[field.size()] == '.');
}

const Json* Find(const Json* document, std::string_view path) {
    // For "Stats.12" it takes "Stats", then "12", and ends with start at 9, past the length of 8.
    // An empty path looks for a field with an empty name, not for the document itself.
    for (std::size_t start = 0; document && start <= path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        document = document->Find(path.substr(start, end - start));
        start = end + 1;
    }
    return document;
}

bool BothWhole(const Json& a, const Json& b) {
    return a.GetKind() == Json::Kind::Int && b.GetKind() == Json::Kind::Int;
}

// Whole numbers are added as such because a double cannot hold each of them beyond 2^53:
// 9007199254740993 would lose its last digit. Only a sum that overflows falls back to double.
Json Sum(const Json& a, const Json& b) {
    std::int64_t whole = 0;
    if (BothWhole(a, b) && !__builtin_add_overflow(a.AsInt64(), b.AsInt64(), &whole)) return whole;
    return a.AsDouble() + b.AsDouble();
}

Json Difference(const Json& after, const Json& before) {
    std::int64_t whole = 0;
    if (BothWhole(after, before) && !__builtin_sub_overflow(after.AsInt64(), before.AsInt64(), &whole)) return whole;
    return after.AsDouble() - before.AsDouble();
}

std::string_view DeviceOf(const Json& mark) {
    if (!mark.IsText()) return {};
    const std::string_view text = mark.AsText();
    // "phone:12" gives "phone". A mark that is not text gives an empty name, which counts as
    // another device's.
    return text.substr(0, text.find(':'));
}

/// A writer at this place of `Writers` that another device put there since it was `known`.
bool OtherWriter(const Json* now, const Json* known, const std::string& device) {
    const Json* writer = now ? now->Find(kWriter) : nullptr;
    if (!writer) return false;
    const Json* was = known ? known->Find(kWriter) : nullptr;
    // The number in the mark matters too: "tablet:5" where "tablet:4" was known means that the
    // tablet has set the field again.
    return (!was || *was != *writer) && DeviceOf(*writer) != device;
}

/// The same, anywhere inside this place.
bool OtherWriterWithin(const Json* now, const Json* known, const std::string& device) {
    if (!now || !now->IsObject()) return false;
    if (OtherWriter(now, known, device)) return true;
    return std::ranges::any_of(now->Members(), [&](const Json::Member& member) {
        return member.first != kWriter &&
               OtherWriterWithin(&member.second, known ? known->Find(member.first) : nullptr, device);
    });
}

double NumberAt(const Json& document, std::string_view path) {
    const Json* value = Find(&document, path);
    // A missing number is behind every finite one, and two missing ones are equal, which leaves
    // the choice to the next field.
    return value && value->IsNumber() ? value->AsDouble() : -std::numeric_limits<double>::infinity();
}

/// Whether the path of play in `own` is ahead of that in `other`.
bool Further(const Json& own, const Json& other, const std::vector<std::string>& path) {
    // The first field that differs decides: map 3, level 1 is further than map 2, level 9. Equal
    // paths answer false.
    for (const std::string& field : path) {
        const double mine = NumberAt(own, field), theirs = NumberAt(other, field);
        if (mine != theirs) return mine > theirs;
    }
    return false;
}

}  // namespace

void Change::Record(const std::string& path, const Json& before, const Json& after, const FieldRules& rules) {
    if (rules.merge(path) == StatMerge::Count && after.IsNumber()) {
        // A field that holds no number yet takes the whole value.
        if (before.IsNumber() && before == after) return;
        // Coins that go from 10 to 7 are recorded as -3, so another device's +5 still counts and
        // the document ends at 12.
        const Json change = before.IsNumber() ? Difference(after, before) : after;
        // In a row, -3 and -2 become one increment of -5. Only the newest update is joined, which
        // keeps the order against a set made in between.
        if (!updates.empty() && updates.back().increment && updates.back().path == path) {
            updates.back().value = Sum(updates.back().value, change);
        } else {
            updates.push_back(FieldUpdate::Increment(path, change));
        }
        return;
    }
    if (before == after) return;
    // Updates of single fields cannot tell that one is gone. So when {a, b} becomes {a}, the
    // object is set whole, except at the root and in partial maps, where the loss is passed over.
    const auto kept = [&](const Json::Member& member) { return after.Contains(member.first); };
    if (before.IsObject() && after.IsObject() &&
        (path.empty() || rules.partial(path) || std::ranges::all_of(before.Members(), kept))) {
        for (const auto& [name, value] : after.Members()) {
            const Json* was = before.Find(name);
            Record(Joined(path, name), was ? *was : Json(), value, rules);
        }
        return;
    }
    // The new value already contains what earlier updates did to the field or inside it,
    // increments included. An update of a field that holds this one stays and is applied before
    // it.
    std::erase_if(updates, [&](const FieldUpdate& update) { return IsWithin(update.path, path); });
    updates.push_back({path, after});
}

void Change::ApplyTo(Json& document) const {
    for (const FieldUpdate& update : updates) update.ApplyTo(document);
}

Json ValueAt(const Json& document, std::string_view path) {
    const Json* value = Find(&document, path);
    return value ? *value : Json();
}

bool Overlaps(std::string_view path, std::string_view other) {
    return path.empty() || other.empty() || IsWithin(path, other) || IsWithin(other, path);
}

std::vector<FieldUpdate> Marked(std::vector<FieldUpdate> updates, const std::string& device, std::int64_t upload) {
    const Json writer = Json::Object({{std::string(kWriter), fmt::format("{}:{}", device, upload)}});
    const std::size_t count = updates.size();
    // An increment gets no writer, since it replaces nobody's value. The count is taken beforehand
    // because the loop appends to the list that it walks.
    for (std::size_t i = 0; i < count; ++i) {
        if (!updates[i].increment) updates.push_back({Joined(kWriters, updates[i].path), writer});
    }
    updates.push_back({Joined(kMarks, device), upload});
    return updates;
}

std::int64_t LastArrived(const Json& document, const std::string& device) {
    const Json* marks = document.Find(kMarks);
    const Json* mark = marks ? marks->Find(device) : nullptr;
    // Uploads count from 1, so with 0 none of them passes for arrived.
    return mark && mark->GetKind() == Json::Kind::Int ? mark->AsInt64() : 0;
}

bool WrittenElsewhere(const Json& document, const Json& known, std::string_view path, const std::string& device) {
    const Json* now = document.Find(kWriters);
    const Json* then = known.Find(kWriters);
    // The writers of the fields that hold it, then its own and those of the fields inside it.
    for (std::size_t start = 0; now && start < path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        now = now->Find(name);
        then = then ? then->Find(name) : nullptr;
        // The last name is left to the check below: for "Stats.3" this looks at the writer of
        // "Stats", and the recursion at "Stats.3" and all beneath it.
        if (end < path.size() && OtherWriter(now, then, device)) return true;
        start = end + 1;
    }
    return OtherWriterWithin(now, then, device);
}

std::vector<Change> StillOwed(const Json& document, const Json& confirmed, const std::string& device,
                              const std::vector<Change>& kept, Change played, const FieldRules& rules) {
    const auto onPath = [&](const FieldUpdate& update) {
        return std::ranges::find(rules.path, update.path) != rules.path.end();
    };
    const auto setElsewhere = [&](const FieldUpdate& update) {
        return !update.increment && !onPath(update) && WrittenElsewhere(document, confirmed, update.path, device);
    };
    // The device's own path of play, as the changes that stand make it.
    Json own = confirmed;
    std::vector<Change> owed;
    const std::int64_t arrived = LastArrived(document, device);
    for (const Change& change : kept) {
        // With 5 arrived, uploads 3 and 5 are done, while 6 and a waiting change are not. An
        // arrived change still shapes `own`, which starts from the older document.
        const bool sent = change.upload > 0 && change.upload <= arrived;
        if (!sent && std::ranges::any_of(change.updates, setElsewhere)) continue;
        change.ApplyTo(own);
        // The upload number is left out, so the change waits for a new one.
        if (!sent) owed.push_back({change.updates});
    }
    std::erase_if(played.updates, setElsewhere);
    played.ApplyTo(own);
    owed.push_back(std::move(played));

    const auto moves = [&](const Change& change) { return std::ranges::any_of(change.updates, onPath); };
    // The latest owed change that moves the path will carry all of it. If none does, the
    // document's path is left as it is.
    if (const auto last = std::ranges::find_if(owed.rbegin(), owed.rend(), moves); last != owed.rend()) {
        const bool movedElsewhere = std::ranges::any_of(
            rules.path, [&](const std::string& field) { return WrittenElsewhere(document, confirmed, field, device); });
        const bool stands = !movedElsewhere || Further(own, document, rules.path);
        Change& mover = *last;
        // The single steps are taken out of every change first, so that only the end of the path
        // is sent, or nothing of it when the other device's path stands.
        for (Change& change : owed) std::erase_if(change.updates, onPath);
        // Whole, so that it never mixes with the other device's path.
        for (const std::string& field : rules.path) {
            if (Json value = ValueAt(own, field); stands && !value.IsNull()) mover.updates.push_back({field, value});
        }
    }
    std::erase_if(owed, &Change::Empty);
    return owed;
}

}  // namespace pelora::remotedata

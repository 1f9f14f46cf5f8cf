/*
 * Carries the profile into its cloud document and back. Handlers on the profile's own events queue
 * a request for each changed record that is mirrored, and CloudValue alone decides which those
 * are. A loaded document goes the other way through OnRemoteDataSync, where MergeStat assigns the
 * stats directly without raising their events. Both ways of meeting a document end by adding the
 * records that it lacks.
 */
#include <algorithm>
#include <limits>

#include "foundation/helpers/string_ext.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr int kProfileCodeLength = 6;
constexpr char kStats[] = "Stats";
constexpr char kAttributes[] = "Attributes";

// What the document holds of each kind of property; none for one that is not mirrored.
std::optional<double> CloudValue(const StatData& stat) {
    return stat.sync ? std::optional(stat.value.AsDouble()) : std::nullopt;
}

std::optional<double> CloudValue(const SafeStatData& stat) {
    return stat.sync ? std::optional<double>(stat.value) : std::nullopt;
}

std::optional<std::string> CloudValue(const AttributeData& attribute) {
    // An attribute of another type stays on the device even when it is marked for sync.
    if (!attribute.sync || attribute.Type() != AttributeType::String) return std::nullopt;
    return attribute.Value().AsString();
}

template <class Record>
void WriteOnChange(UserData& profile, Event<const Record&>& changed, const char* field) {
    // The mirror is looked up at each event, so a handler does nothing while there is none and
    // serves one that comes later.
    changed.Add(profile, [&profile, field](const Record& record) {
        FirestoreUserData* remote = profile.RemoteData();
        if (const auto value = CloudValue(record); remote && value) remote->AddRequest(field, record.id, *value);
    });
}

template <class Record, class Value>
void WriteMissing(const OrderedMap<int, Record>& records, FirestoreUserData& remote, const char* field,
                  OrderedMap<int, Value>& mirrored) {
    for (const auto& [id, record] : records) {
        const auto value = CloudValue(record);
        // An entry that the document already has is left alone: with 1 = 5 there and 1 = 7, 2 = 3
        // here, only 2 is requested.
        if (value && mirrored.try_emplace(id, *value).second) remote.AddRequest(field, id, *value);
    }
}

float ToFloat(double number) {
    // Converting a double beyond the range of float is undefined, so 1e300 becomes the largest
    // float first.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

}  // namespace

void UserData::AttachCloudWriters() {
    onLogin.Add(*this, [this](bool newDay) {
        if (FirestoreUserData* remote = RemoteData(); remote && newDay) WriteLoginDay(*remote);
    });
    WriteOnChange(*this, onStatUpdated, kStats);
    WriteOnChange(*this, onSafeStatUpdated, kStats);
    WriteOnChange(*this, onAttributeUpdated, kAttributes);
}

void UserData::WriteLoginDay(FirestoreUserData& remoteData) const {
    remoteData.LoginDay = loginDay_;
    remoteData.AddRequest("LoginDay", loginDay_);
}

void UserData::WriteMissingProperties(FirestoreUserData& remoteData) const {
    // Both kinds of stat share one map, so an id held by both would be served from `stats_`. The
    // two maps of the document must exist by now.
    WriteMissing(stats_, remoteData, kStats, *remoteData.Stats);
    WriteMissing(safeStats_, remoteData, kStats, *remoteData.Stats);
    WriteMissing(attrs_, remoteData, kAttributes, *remoteData.Attributes);
}

bool UserData::MergeStat(int statId, double number) {
    if (StatData* stat = FindValue(stats_, statId); stat && stat->sync) {
        const StatValue before = stat->value;
        const bool isFloat = before.Type() == StatValueType::Float;
        stat->value = InRange(statId, isFloat ? StatValue(ToFloat(number)) : StatValue(TruncateToInt(number)));
        // Compared after the bounds: with a bound and a held value of 100, a cloud value of 250 is
        // no change.
        return stat->value != before;
    }
    if (SafeStatData* safe = FindValue(safeStats_, statId); safe && safe->sync) {
        const int before = safe->value;
        safe->value = static_cast<int>(InRange(statId, TruncateToInt(number)));
        return safe->value != before;
    }
    return false;
}

void UserData::OnRemoteDataSync(FirestoreUserData& remoteData) {
    if (!remoteData.Stats || !remoteData.Attributes) return OnRemoteDataCreated(remoteData);

    SetProfileId(remoteData.ProfileId);
    loginDay_ = remoteData.LoginDay;
    for (const auto& [id, number] : *remoteData.Stats) {
        // The merge must come first in the condition, or a stat already listed would miss its new
        // value.
        if (MergeStat(id, number) && std::ranges::find(cloudChanges_, id) == cloudChanges_.end())
            cloudChanges_.push_back(id);
    }
    for (const auto& [id, text] : *remoteData.Attributes) {
        AttributeData* attribute = FindValue(attrs_, id);
        if (attribute && CloudValue(*attribute)) attribute->SetValue(text);
    }
    WriteMissingProperties(remoteData);
}

void UserData::OnRemoteDataCreated(FirestoreUserData& remoteData) {
    // A document that is filled from the device's newer state keeps its code.
    const bool hasCode = !remoteData.ProfileId.empty();
    SetProfileId(hasCode ? remoteData.ProfileId : StringExt::RandomAlphabetWithNumber(kProfileCodeLength));
    remoteData.ProfileId = profileId_;
    remoteData.AddRequest("ProfileId", profileId_);
    WriteLoginDay(remoteData);
    // Both maps start empty, so every mirrored record counts as missing and is requested.
    remoteData.Stats.emplace();
    remoteData.Attributes.emplace();
    WriteMissingProperties(remoteData);
}

}  // namespace pelora

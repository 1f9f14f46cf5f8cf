/*
 * Keeps the player's switches, login days, stats, attributes and features. Loading first brings
 * the saved records in line with the current definitions and fills the index of stat names, so a
 * stat cannot be found by name before that. Changes to stats and attributes run through the setter
 * that takes an id: it stores the value, marks the profile dirty and notifies the id's scope, then
 * raises the typed event. The overloads that take a name resolve it to an id and hand over to that
 * setter.
 */
#include "userdata/profile/user_data.h"

#include <algorithm>
#include <type_traits>

#include "definitions/game/user_property_asset.h"
#include "definitions/settings/global_config.h"

namespace pelora {
namespace {

const UserPropertyDefinition& Properties() {
    return UserPropertyAsset::Ins().properties;
}

/// Makes the player's record of a property unless it was saved, and gives it what saves do not hold. A damaged or
/// edited save may hold a stat that play never gives, which is brought within its bounds.
template <class Record, class Definition>
void Bind(OrderedMap<int, Record>& records, const Definition& definition) {
    // A saved record is left as it is, and initValue counts only for an id without one: a stat
    // saved as 30 stays 30 after its definition's start value moves from 5 to 10.
    Record& record = records.try_emplace(definition.id, definition.initValue).first.value();
    record.id = definition.id;
    record.name = definition.name;
    record.sync = definition.sync;
    if constexpr (std::is_same_v<Definition, StatDefinition>) {
        record.value = static_cast<decltype(record.value)>(definition.InRange(record.value));
    }
}

}  // namespace

// The day's offDay_ and firstLoginDay_ are left out and so last only for the run, as is statIds_,
// which LoadProperties rebuilds.
void UserData::Fields(FieldList& f) {
    f("profileId", profileId_);
    f("musicOn", musicOn_);
    f("sfxOn", sfxOn_);
    f("hapticOn", hapticOn_);
    f("linked", linked_);
    f("loginDay", loginDay_);
    f("nextDay", nextDay_);
    f("stats", stats_);
    f("safeStats", safeStats_);
    f("attrs", attrs_);
    f("features", features_);
    f("lastLoginDate", lastLoginDate_);
    f("cloudChanges", cloudChanges_);
}

void UserData::OnInit() {
    BaseUserData::OnInit();
    hapticOn_ = musicOn_ = sfxOn_ = true;
}

void UserData::OnLoad() {
    LoadProperties();
    LoadFeatures();
    if (GlobalConfig::Ins().StoreRemoteData()) AttachCloudWriters();
}

// Records whose definition is gone are not removed: they stay in the save and can still be read by
// id.
void UserData::LoadProperties() {
    for (const StatDefinition& stat : Properties().stats) {
        stat.safe ? Bind(safeStats_, stat) : Bind(stats_, stat);
        statIds_[stat.name] = stat.id;
    }
    for (const AttributeDefinition& attribute : Properties().attributes) {
        // An AttributeData cannot hold a scene object, as its constructor throws on one, so Attr
        // answers for these from the definition.
        if (attribute.type != AttributeType::SceneObject) Bind(attrs_, attribute);
    }
}

void UserData::LoadFeatures() {
    // Features that left the game go first, then new ones are appended. A saved feature keeps its
    // own lock, so a later change of the configured lock does not reach players who already have
    // it.
    std::erase_if(features_, [](const Feature& feature) { return !feature.Config(); });
    for (const FeatureConfig& config : GameDefinitionAsset::Ins().features) {
        if (!FindFeature(config.id)) features_.emplace_back(config);
    }
}

std::optional<int> UserData::StatId(std::string_view name) const {
    const auto found = statIds_.find(name);
    return found == statIds_.end() ? std::nullopt : std::optional(found->second);
}

// The scope is the id in decimal, for stats and attributes alike: a change of 12 notifies "12".
void UserData::Changed(int propertyId) {
    // Dirty first, so that an observer that throws cannot keep the change out of the save.
    DirtyAndNotify({std::to_string(propertyId)});
}

// An unknown id reads as a default StatValue, which looks the same as a stat holding that value;
// SetStat tells them apart by returning false.
StatValue UserData::Stat(int statId) {
    UserData& self = Ins();
    if (const StatData* stat = FindValue(self.stats_, statId)) return stat->value;
    if (const SafeStatData* stat = FindValue(self.safeStats_, statId)) return stat->value;
    return {};
}

StatValue UserData::Stat(std::string_view statName) {
    const std::optional<int> statId = Ins().StatId(statName);
    return statId ? Stat(*statId) : StatValue();
}

std::string UserData::GetStatName(int statId) {
    UserData& self = Ins();
    if (const StatData* stat = FindValue(self.stats_, statId)) return stat->name;
    if (const SafeStatData* stat = FindValue(self.safeStats_, statId)) return stat->name;
    return "N/A";
}

StatValue UserData::InRange(int statId, StatValue value) {
    const StatDefinition* definition = UserPropertyAsset::Ins().FindStat(statId);
    return definition ? definition->InRange(value) : value;
}

// The value is limited before it is stored, so observers see the limited one. Setting an equal
// value still marks the profile dirty and notifies; false means that no record has this id.
bool UserData::SetStat(int statId, StatValue value) {
    UserData& self = Ins();
    value = InRange(statId, value);
    if (StatData* stat = FindValue(self.stats_, statId)) {
        stat->value = value;
        self.Changed(statId);
        self.onStatUpdated(*stat);
        return true;
    }
    if (SafeStatData* stat = FindValue(self.safeStats_, statId)) {
        // Safe stats hold whole numbers: the fraction is cut off after the range check, so 7.9 is
        // stored as 7.
        stat->value = static_cast<int>(value);
        self.Changed(statId);
        self.onSafeStatUpdated(*stat);
        return true;
    }
    return false;
}

// Removes the stat's note from cloudChanges_, so a second call returns false until it is noted
// again. The profile becomes dirty to get the removal saved, but nobody is notified, since the
// stat's value has not moved.
bool UserData::TakeCloudChange(int statId) {
    UserData& self = Ins();
    if (std::erase(self.cloudChanges_, statId) == 0) return false;
    self.dirty = true;
    return true;
}

bool UserData::SetStat(std::string_view statName, StatValue value) {
    const std::optional<int> statId = Ins().StatId(statName);
    return statId && SetStat(*statId, value);
}

// The bounds apply to the sum, not to the amount added. On a safe stat of 7, adding 0.5 leaves 7
// and still returns true.
bool UserData::AddStat(int statId, StatValue value) {
    const bool known = Ins().stats_.contains(statId) || Ins().safeStats_.contains(statId);
    return known && SetStat(statId, Stat(statId) + value);
}

bool UserData::AddStat(std::string_view statName, StatValue value) {
    const std::optional<int> statId = Ins().StatId(statName);
    return statId && AddStat(*statId, value);
}

AttributeValue UserData::Attr(int attrId) {
    if (const AttributeData* attribute = FindValue(Ins().attrs_, attrId)) return attribute->Value();
    // Templates are never stored: every player has the definition's.
    const AttributeDefinition* definition = Properties().FindAttribute(attrId);
    return definition ? definition->initValue : AttributeValue();
}

AttributeValue UserData::Attr(std::string_view name) {
    const AttributeDefinition* definition = Properties().FindAttribute(name);
    return definition ? Attr(definition->id) : AttributeValue();
}

// An id without a stored record, such as a template's, is ignored silently. A value of the wrong
// kind throws out of SetValue before anything is changed or marked dirty.
void UserData::SetAttr(int attrId, const AttributeValue& value) {
    UserData& self = Ins();
    AttributeData* attribute = FindValue(self.attrs_, attrId);
    if (!attribute) return;
    attribute->SetValue(value);
    self.Changed(attrId);
    self.onAttributeUpdated(*attribute);
}

void UserData::SetAttr(std::string_view name, const AttributeValue& value) {
    if (const AttributeDefinition* definition = Properties().FindAttribute(name)) SetAttr(definition->id, value);
}

std::string UserData::UserId() {
    return Attr(UserPropertyDefinition::kUserId).AsString();
}

void UserData::SetUserId(std::string userId) {
    SetAttr(UserPropertyDefinition::kUserId, std::move(userId));
}

std::string UserData::UserName() {
    return Attr(UserPropertyDefinition::kName).AsString();
}

void UserData::SetUserName(std::string name) {
    SetAttr(UserPropertyDefinition::kName, std::move(name));
}

std::string UserData::Language() {
    return Attr(UserPropertyDefinition::kLanguage).AsString();
}

void UserData::SetLanguage(std::string language) {
    SetAttr(UserPropertyDefinition::kLanguage, std::move(language));
}

std::string UserData::FakeId() {
    return GlobalConfig::Ins().FakeUserId();
}

void UserData::SetProfileId(std::string code) {
    Ins().profileId_ = std::move(code);
    Ins().DirtyAndNotify({kProfile});
}

// Marks the profile for the next save without notifying any scope.
void UserData::Switch(bool UserData::* which, bool on) {
    this->*which = on;
    dirty = true;
}

Task<bool> UserData::UpdateLogin() {
    const DateTime nextDay = co_await nextDay_.GetTime(UserId());
    const bool due = nextDay <= Calendar::Ins().Now();
    // The saved date guards against counting a day twice: if a run ends after the count was saved
    // but before nextDay_ moved on, the next run that day is still due, yet only moves nextDay_.
    const bool newDay = due && lastLoginDate_ != Calendar::Ins().Today();
    if (newDay) CountLoginDay(nextDay);
    onLogin(newDay);
    if (due) {
        co_await nextDay_.UpdateTimeByDay(UserId(), 1);
        dirty = true;
    }
    co_return newDay;
}

void UserData::CountLoginDay(DateTime dueSince) {
    lastLoginDate_ = Calendar::Ins().Today();
    // Whole days between the due time and today: due at the start of the 3rd and back on the 6th
    // gives 3. The floor at 0 covers a due time later than the start of today.
    offDay_ = std::max(0, (lastLoginDate_ - dueSince).Days());
    firstLoginDay_ = true;
    loginDay_ = TruncateToInt(loginDay_ + 1.0);
    // The count and what the day brings reach the device together, or a crash would give the day twice or not at all.
    Save();
    // The periodic save comes at the end of this frame. UpdateLogin calls onLogin without
    // suspending in between, so what its observers change directly is there in time for that save.
    LocalData::SaveSoon();
}

}  // namespace pelora

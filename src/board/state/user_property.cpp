/*
 * Forwards the game's stat and setting calls to `UserData`, so that callers need only the header's
 * names. Two things are answered without the profile: initial values come from the stat asset, and
 * the list of named stats is a table built at compile time.
 */
#include "board/state/user_property.h"

#include "definitions/game/user_property_asset.h"
#include "userdata/profile/user_data.h"

namespace pelora::UserProperty {
namespace {

// Turns the row for `Level` into `{"Level", kLevel}`, so a stat added to the list joins this table
// by itself, in list order.
#define PELORA_NAMED_STAT(Type, Name, id) {#Name, k##Name},
constexpr NamedStat kAllStats[] = {PELORA_GAME_STATS(PELORA_NAMED_STAT)};
#undef PELORA_NAMED_STAT

}  // namespace

StatValue Get(UserStatId stat) {
    return UserData::Stat(stat);
}
void Set(UserStatId stat, StatValue value) {
    UserData::SetStat(stat, value);
}

StatValue InitialValue(UserStatId stat) {
    const StatDefinition* definition = UserPropertyAsset::Ins().FindStat(stat);
    // A stat that the asset does not define gives a default `StatValue` instead of failing.
    return definition ? definition->initValue : StatValue();
}

std::span<const NamedStat> AllStats() {
    // The table has static storage, so the span stays valid for the whole run.
    return kAllStats;
}

// clang-format off
int OfflineDay() { return UserData::OfflineDay(); }
bool FirstLoginDay() { return UserData::FirstLoginDay(); }
bool Linked() { return UserData::Linked(); }
void SetLinked(bool linked) { UserData::SetLinked(linked); }
bool MusicOn() { return UserData::MusicOn(); }
void SetMusicOn(bool on) { UserData::SetMusicOn(on); }
bool SfxOn() { return UserData::SfxOn(); }
void SetSfxOn(bool on) { UserData::SetSfxOn(on); }
bool HapticOn() { return UserData::HapticOn(); }
void SetHapticOn(bool on) { UserData::SetHapticOn(on); }
std::string UserId() { return UserData::UserId(); }
void SetUserId(std::string id) { UserData::SetUserId(std::move(id)); }
std::string Name() { return UserData::UserName(); }
void SetName(std::string name) { UserData::SetUserName(std::move(name)); }
std::string Language() { return UserData::Language(); }
void SetLanguage(std::string language) { UserData::SetLanguage(std::move(language)); }
// clang-format on

void Save() {
    UserData::Ins().Save();
}

}  // namespace pelora::UserProperty

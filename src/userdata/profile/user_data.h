#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/records/stat_value.h"
#include "userdata/local_data.h"
#include "userdata/profile/attribute_data.h"
#include "userdata/profile/feature.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// The player's profile: stats, attributes, switches, unlocked features and the count of login days.
///
/// A stat or an attribute is observed under its id in decimal. One whose definition has gone stays in the save,
/// without a name and out of the cloud.
class UserData : public RemotableUserData<FirestoreUserData> {
public:
    /// The scope of the profile code.
    static constexpr char kProfile[] = "Profile";

    static UserData& Ins() { return LocalData::Get<UserData>(); }

    /// An unknown stat reads 0.
    static StatValue Stat(int statId);
    static StatValue Stat(std::string_view statName);
    static std::string GetStatName(int statId);
    /// Each notifies even when the value stays the same, and answers false for an unknown stat.
    static bool SetStat(int statId, StatValue value);
    static bool SetStat(std::string_view statName, StatValue value);
    static bool AddStat(int statId, StatValue value);
    static bool AddStat(std::string_view statName, StatValue value);

    /// An unknown attribute reads as the empty text, and setting it does nothing.
    static AttributeValue Attr(int attrId);
    static AttributeValue Attr(std::string_view name);
    static void SetAttr(int attrId, const AttributeValue& value);
    static void SetAttr(std::string_view name, const AttributeValue& value);

    static std::string UserId();
    static void SetUserId(std::string userId);
    static std::string UserName();
    static void SetUserName(std::string name);
    static std::string Language();
    static void SetLanguage(std::string language);
    static std::string FakeId();

    /// Six letters and digits, drawn when the cloud document is made.
    static const std::string& ProfileId() { return Ins().profileId_; }
    static void SetProfileId(std::string code);

    // The switches notify nobody.
    static bool MusicOn() { return Ins().musicOn_; }
    static void SetMusicOn(bool on) { Ins().Switch(&UserData::musicOn_, on); }
    static bool SfxOn() { return Ins().sfxOn_; }
    static void SetSfxOn(bool on) { Ins().Switch(&UserData::sfxOn_, on); }
    static bool HapticOn() { return Ins().hapticOn_; }
    static void SetHapticOn(bool on) { Ins().Switch(&UserData::hapticOn_, on); }
    static bool Linked() { return Ins().linked_; }
    static void SetLinked(bool linked) { Ins().Switch(&UserData::linked_, linked); }

    static int LoginDay() { return Ins().loginDay_; }
    /// Whether a login of this run began a new day, and how many whole days were missed before it.
    static bool FirstLoginDay() { return Ins().firstLoginDay_; }
    static int OfflineDay() { return Ins().offDay_; }
    static DateTime NextDay() { return Ins().nextDay_.LocalTime(); }
    static float SecondsForNextDay() { return static_cast<float>(Ins().nextDay_.DiffSeconds()); }

    /// Raises `onLogin`, and answers whether a new day began. A date counts once, however often the server fails to
    /// move the timer; such a failure is still the task's.
    Task<bool> UpdateLogin();

    /// Whether a load of the cloud document has changed the stat from what the device held, as the later play of
    /// another device does, since the device last asked. Asking forgets it.
    static bool TakeCloudChange(int statId);

    std::span<Feature> Features() { return features_; }
    Feature* FindFeature(int featureId) { return FindBy(features_, &Feature::Id, featureId); }

    void Fields(FieldList& f) override;
    void OnInit() override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& remoteData) override;
    void OnRemoteDataCreated(FirestoreUserData& remoteData) override;

    /// With true when the login began a new day.
    Event<bool> onLogin;
    Event<const StatData&> onStatUpdated;
    Event<const SafeStatData&> onSafeStatUpdated;
    Event<const AttributeData&> onAttributeUpdated;

private:
    static constexpr int kNextDayTimer = 1;

    void Switch(bool UserData::* which, bool on);
    void LoadProperties();
    void LoadFeatures();
    void CountLoginDay(DateTime dueSince);
    void Changed(int propertyId);
    std::optional<int> StatId(std::string_view name) const;
    /// `value` within the bounds of the stat's definition: whatever brings it, play never goes past them.
    static StatValue InRange(int statId, StatValue value);

    void AttachCloudWriters();
    void WriteLoginDay(FirestoreUserData& remoteData) const;
    /// Whether the stat took another value.
    bool MergeStat(int statId, double number);
    void WriteMissingProperties(FirestoreUserData& remoteData) const;

    std::string profileId_;
    bool musicOn_ = false;
    bool sfxOn_ = false;
    bool hapticOn_ = false;
    bool linked_ = false;
    int loginDay_ = 0;
    /// The date that `loginDay_` last counted.
    DateTime lastLoginDate_;
    SynchronizableTime nextDay_{kNextDayTimer};
    OrderedMap<int, StatData> stats_;
    OrderedMap<int, SafeStatData> safeStats_;
    OrderedMap<int, AttributeData> attrs_;
    std::vector<Feature> features_;
    /// The stats that the cloud has changed and that the device has not yet asked about.
    std::vector<int> cloudChanges_;

    bool firstLoginDay_ = false;
    int offDay_ = 0;
    std::map<std::string, int, std::less<>> statIds_;
};

}  // namespace pelora

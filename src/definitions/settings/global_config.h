#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "definitions/records/base_data.h"
#include "engine/graphics/sprite.h"
#include "foundation/foundation_settings.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

enum class LaunchEnvironment { Local, Dev, Live, Staging, LocalNetwork };
constexpr std::string_view EnumNames(LaunchEnvironment) {
    return "Local, Dev, Live, Staging, LocalNetwork";
}

/// A named set of switches, of which one is selected for the whole run. Read them through `GlobalConfig`.
struct ProfileConfig : BaseData {
    bool usePhoton = false;
    bool verboseLog = false;
    bool debugLog = false;
    bool logRestApi = false;
    bool cheatEnabled = false;
    bool cheatNewDay = false;
    bool syncDate = false;
    bool syncArena = false;
    bool authenticateUser = false;
    bool storeRemoteData = false;
    std::string fakeUserId;
    /// The base address of the leaderboard service and of the game service.
    std::string leaderboardUrl;
    LaunchEnvironment environment = LaunchEnvironment::Local;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The launch profiles.
class Profiles : public SingletonScriptObject<Profiles> {
public:
    std::vector<ProfileConfig> profiles;

    const ProfileConfig* Find(std::string_view name) const { return FindByName(profiles, name); }
    void Fields(FieldList& f);
};

/// A language that the settings offer. `text` is its name, or a key that begins with "TXT_".
struct Language {
    std::string code;
    std::string text;

    void Fields(FieldList& f);
};

/// The settings of the whole application, and the switches of the selected launch profile.
class GlobalConfig : public SingletonScriptObject<GlobalConfig> {
public:
    enum class UpdateType { Flexible, Immediate };
    friend constexpr std::string_view EnumNames(UpdateType) { return "Flexible, Immediate"; }

    static constexpr int kNeverSleep = -1;

    int selectedProfileId = 0;
    bool adsEnabled = true;
    /// Looks for an update at start-up, and starts it once the installed version is `stalenessDays` old.
    bool autoUpdate = false;
    UpdateType updateType = UpdateType::Flexible;
    int stalenessDays = 1;
    bool simulateAutoUpdate = false;
    int screenSleepMode = kNeverSleep;
    /// Offers are sold under their common product id instead of the platform's own.
    bool unifyProductId = true;
    std::string gameId;
    std::string trackingServer;
    /// The address whose answer shows that the device is online.
    std::string probeAddress;
    /// Encodes every save entry: changing it makes the existing ones unreadable. Never log it.
    std::string savePassword;
    /// Encrypts the forms that are posted to the leaderboard service and the game service. Never log it.
    std::string formKey;
    Sprite androidAppIcon;
    Sprite iOSAppIcon;
    std::string iosAppId;
    bool useGameCenter = false;
    bool useSignInWithApple = false;
    /// Scales the resolution down to `targetDPI` on denser screens.
    bool resolutionScaling = false;
    int targetDPI = 360;
    std::string googleWebClientId = "WEB_CLIENTID";
    std::vector<Language> languages;
    std::string musicParam = "music";
    std::string sfxParam = "sfx";
    std::string ingameSfxParam = "ingame-sfx";

    /// Selects the first profile whose id is `selectedProfileId`, or none.
    void SelectProfile() { SetSelectedProfile(FindById(Profiles::Ins().profiles, selectedProfileId)); }
    const ProfileConfig* SelectedProfile() const { return profile_; }
    void SetSelectedProfile(const ProfileConfig* profile) { profile_ = profile; }

    /// Without a profile these four are on.
    bool DebugLog() const { return !profile_ || profile_->debugLog; }
    bool VerboseLog() const { return !profile_ || profile_->verboseLog; }
    bool CheatEnabled() const { return !profile_ || profile_->cheatEnabled; }
    bool CheatNewDay() const { return !profile_ || profile_->cheatNewDay; }

    /// Without a profile these are off, or empty.
    bool AuthenticateUser() const { return profile_ && profile_->authenticateUser; }
    bool StoreRemoteData() const { return AuthenticateUser() && profile_->storeRemoteData; }
    bool SyncDate() const { return profile_ && profile_->syncDate; }
    bool SyncArena() const { return profile_ && profile_->syncArena; }
    bool LogRestApi() const { return profile_ && profile_->logRestApi; }
    bool UsePhoton() const { return profile_ && profile_->usePhoton; }
    std::string FakeUserId() const { return FieldOf(profile_, &ProfileConfig::fakeUserId); }
    std::string LeaderboardURL() const { return FieldOf(profile_, &ProfileConfig::leaderboardUrl); }
    std::string GameServiceURL() const { return LeaderboardURL(); }
    LaunchEnvironment Environment() const { return FieldOf(profile_, &ProfileConfig::environment); }

    /// The name of a listed language, translated; "English" for any other code.
    std::string FindLanguageText(std::string_view currentLanguage) const;

    /// Where authoring tools put what they generate. Asking for it makes the folder.
    static std::filesystem::path GenPath();

    void Fields(FieldList& f);

private:
    const ProfileConfig* profile_ = nullptr;
};

/// Answers the foundation's questions from `GlobalConfig`. The player's vibration switch is a subclass's to add.
class ConfiguredSettings : public FoundationSettings {
public:
    bool LogRestApi() const override { return GlobalConfig::Ins().LogRestApi(); }
    bool VerboseLog() const override { return GlobalConfig::Ins().VerboseLog(); }
    std::string MusicParam() const override { return GlobalConfig::Ins().musicParam; }
    std::string SfxParam() const override { return GlobalConfig::Ins().sfxParam; }
    std::string IngameSfxParam() const override { return GlobalConfig::Ins().ingameSfxParam; }
    std::string ProbeAddress() const override { return GlobalConfig::Ins().probeAddress; }
};

}  // namespace pelora

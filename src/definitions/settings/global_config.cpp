/*
 * Finds the display name of a language, prepares the folder for generated files, and lists the
 * fields of the application settings and launch profiles. The settings store only the id of the
 * chosen profile; the profiles themselves live in their own singleton, and `SelectProfile` joins
 * the two at run time.
 */
#include "definitions/settings/global_config.h"

#include "foundation/helpers/string_ext.h"
#include "platform/app_info.h"

namespace pelora {

// The listed text passes through localization, whereas the "English" fallback is a literal and
// stays the same in every language. An empty `languages` list also ends there.
std::string GlobalConfig::FindLanguageText(std::string_view currentLanguage) const {
    const Language* language = FindBy(languages, &Language::code, currentLanguage);
    return language ? StringExt::ToLocalized(language->text) : "English";
}

std::filesystem::path GlobalConfig::GenPath() {
    const std::filesystem::path folder = Service<AppInfo>().dataFolder / "_Game/Scripts/_gen";
    // Creates missing parent folders too and does nothing when the folder exists. A failure throws
    // `std::filesystem::filesystem_error`.
    std::filesystem::create_directories(folder);
    return folder;
}

void ProfileConfig::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("usePhoton", usePhoton);
    f("verboseLog", verboseLog);
    f("debugLog", debugLog);
    f("logRestApi", logRestApi);
    f("cheatEnabled", cheatEnabled);
    f("cheatNewDay", cheatNewDay);
    f("syncDate", syncDate);
    f("syncArena", syncArena);
    f("authenticateUser", authenticateUser);
    f("storeRemoteData", storeRemoteData);
    f("fakeUserId", fakeUserId);
    f("leaderboardUrl", leaderboardUrl);
    f("environment", environment);
}

// `GlobalConfig` holds a bare pointer to an element of this vector. Refilling or growing it can
// leave that pointer dangling, so select the profile again afterwards.
void Profiles::Fields(FieldList& f) {
    f("profiles", profiles);
}

void Language::Fields(FieldList& f) {
    f("code", code);
    f("text", text);
}

// The selected profile's pointer is not among the fields, so `SelectProfile` has to run after
// loading. Until then no profile is set, and `CheatEnabled`, `CheatNewDay` and both log switches
// answer true.
void GlobalConfig::Fields(FieldList& f) {
    f("selectedProfileId", selectedProfileId);
    f("adsEnabled", adsEnabled);
    f("autoUpdate", autoUpdate);
    f("updateType", updateType);
    f("stalenessDays", stalenessDays);
    f("simulateAutoUpdate", simulateAutoUpdate);
    f("screenSleepMode", screenSleepMode);
    f("unifyProductId", unifyProductId);
    f("gameId", gameId);
    f("trackingServer", trackingServer);
    f("probeAddress", probeAddress);
    f("savePassword", savePassword);
    f("formKey", formKey);
    f("androidAppIcon", androidAppIcon);
    f("iOSAppIcon", iOSAppIcon);
    f("iosAppId", iosAppId);
    f("useGameCenter", useGameCenter);
    f("useSignInWithApple", useSignInWithApple);
    f("resolutionScaling", resolutionScaling);
    f("targetDPI", targetDPI);
    f("googleWebClientId", googleWebClientId);
    f("languages", languages);
    f("musicParam", musicParam);
    f("sfxParam", sfxParam);
    f("ingameSfxParam", ingameSfxParam);
}

}  // namespace pelora

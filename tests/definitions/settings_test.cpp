/*
 * Checks the global settings: profiles, languages, generated folders, seeded definitions, exchange
 * rates and advertising records. The first suite builds on WorldTest and loads the shipped content
 * itself, while the second starts from DefinitionsTest and replaces single assets through Author.
 * Selecting a profile is a separate step that passes its switches on to FoundationSettings, so
 * changing the selected id is followed by a call to SelectProfile.
 */
#include "definitions/definitions_test.h"
#include "definitions/load_definitions.h"
#include "platform/app_info.h"
#include "support/temp_folder.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ShippedSettingsTest = WorldTest;

TEST_F(ShippedSettingsTest, TheGameIsOfflineUnlessAnotherProfileIsAskedFor) {
    LoadDefinitions();
    // The reference stays in use across the second load, so loading must refill the same object.
    const GlobalConfig& config = GlobalConfig::Ins();
    EXPECT_FALSE(config.AuthenticateUser() || config.SyncDate() || config.DebugLog() || config.CheatEnabled());
    EXPECT_THAT(config.savePassword, testing::MatchesRegex("[a-z]{10}"));
    EXPECT_EQ(config.formKey.size(), 15);

    LoadDefinitions("connected");
    EXPECT_TRUE(config.StoreRemoteData() && config.SyncDate() && config.SyncArena());
    // An unknown profile name fails, and the message lists the names that can be used.
    EXPECT_THAT([] { LoadDefinitions("online"); }, ThrowsMessage<ContentError>(HasSubstr("offline, connected")));
}

TEST_F(ShippedSettingsTest, AFaultyAssetStopsTheStartWithItsFileAndKey) {
    // The three rows cover broken syntax, a value of the wrong type and an unknown key. The
    // messages begin with the file, and the type error adds the full path of the value, including
    // its index.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"spins": [)", "GameAssets/GatchaAsset.json: parse error at line 1"},
        {R"({"spins": [{"cost": {"value": "9"}}]})", "GameAssets/GatchaAsset.json: spins[0].cost.value: expected"},
        {R"({"spin": []})", "GameAssets/GatchaAsset.json: unknown key \"spin\""},
    };
    for (const auto& [json, message] : cases) {
        Content::Ins().Override("GameAssets/GatchaAsset.json", json);
        EXPECT_THAT([] { LoadDefinitions(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

using SettingsTest = DefinitionsTest;

TEST_F(SettingsTest, TheSwitchesFollowTheFirstProfileOfTheSelectedId) {
    Author<Profiles>(
        R"({"profiles": [{"id": 4, "storeRemoteData": true, "logRestApi": true, "leaderboardUrl": "u", "usePhoton": true, "environment": "Live"}, {"id": 4}]})");
    // Selects an id that no profile has. Debug logging and cheats are then on while remote storage
    // is off, which is the reverse of what profile 4 gives.
    GlobalConfig& config = Author<GlobalConfig>(R"({"selectedProfileId": 5, "sfxParam": "effects"})");
    LoadDefinitions();
    EXPECT_TRUE(config.DebugLog() && config.CheatNewDay() && FoundationSettings::Ins().VerboseLog());
    EXPECT_FALSE(config.StoreRemoteData() || FoundationSettings::Ins().LogRestApi());
    EXPECT_EQ(config.FakeUserId() + config.LeaderboardURL(), "");
    EXPECT_FALSE(config.SelectedProfile() || config.UsePhoton());

    config.selectedProfileId = 4;
    config.SelectProfile();
    EXPECT_FALSE(config.DebugLog() || config.StoreRemoteData());
    // Profile 4 occurs twice, and just the first sets this switch, so it also shows which of them
    // was taken.
    EXPECT_TRUE(FoundationSettings::Ins().LogRestApi());
    EXPECT_EQ(FoundationSettings::Ins().SfxParam(), "effects");
    EXPECT_EQ(FoundationSettings::Ins().IngameSfxParam(), "ingame-sfx");
    EXPECT_EQ(config.GameServiceURL(), "u");
    EXPECT_TRUE(config.UsePhoton() && config.Environment() == LaunchEnvironment::Live);
}

TEST_F(SettingsTest, ALanguageIsNamedByItsTranslatedText) {
    Content::Ins().Override("texts/English.json", R"({"TXT_FR": "French"})");
    const auto& config = Author<GlobalConfig>(R"({"languages": [{"code": "fr", "text": "TXT_FR"}]})");
    EXPECT_EQ(config.FindLanguageText("fr"), "French");
    // Codes are compared with regard to case. "FR" matches no entry and falls back to "English".
    EXPECT_EQ(config.FindLanguageText("FR"), "English");
}

TEST_F(SettingsTest, TheFolderForGeneratedFilesIsMadeWhenItIsAskedFor) {
    const TempFolder data;
    // The application info must be provided before GenPath is called, because the path starts from
    // its data folder.
    world->Provide<AppInfo>(std::make_unique<AppInfo>()).dataFolder = data.Path();
    EXPECT_EQ(GlobalConfig::GenPath(), data.Path() / "_Game/Scripts/_gen");
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "_Game/Scripts/_gen"));
}

TEST_F(SettingsTest, WhatIsSeededHasTheSameIdsAtEveryStart) {
    const Json first = ToJson(Author<GameDefinitionAsset>("{}"), JsonForm::Content);
    NewWorld();
    // Uses up a record id, so the second world starts from a different count. Seeded records that
    // took their ids from the running count would then no longer match.
    NewRecordId();
    const GameDefinitionAsset& asset = Author<GameDefinitionAsset>("{}");
    EXPECT_EQ(ToJson(asset, JsonForm::Content), first);
    EXPECT_THAT(asset.FindCurrenciesByType(CurrencyType::Soft), ElementsAre(asset.FindCurrencyByName("Coin")));
    EXPECT_FALSE(asset.FindFeature("Gatcha")->canEditName);
    EXPECT_EQ(asset.actions.size(), 6);
    EXPECT_EQ(asset.FindAction(ActionDefinition::kOpenChest)->paramTypes[0], ActionParamType::Chest);
}

TEST_F(SettingsTest, AnAuthoredListSuppressesAllSeedingButGainCurrency) {
    const auto& asset =
        Author<GameDefinitionAsset>(R"({"currencies": [{"id": 1}], "features": [{"id": 1}], "actions": [{"id": 1}]})");
    EXPECT_EQ(asset.currencies.size() + asset.features.size(), 2);
    ASSERT_EQ(asset.actions.size(), 2);
    // The authored action stays first and "Gain Currency" is appended to it, whereas currencies
    // and features keep just their one authored record.
    EXPECT_EQ(asset.actions[1].name, "Gain Currency");
}

TEST_F(SettingsTest, AnExchangeRoundsUpAndOnlyWorksOneWay) {
    // The amount 5 converts to a whole 8. In the opposite direction there is no rate, and the
    // amount comes back untouched, without rounding.
    EXPECT_EQ(GameDefinitionAsset::Ins().GetExchangeValue(101, 102, 5), 8);
    EXPECT_EQ(GameDefinitionAsset::Ins().GetExchangeValue(102, 101, 5.5), 5.5);
}

TEST_F(SettingsTest, OnlyAnEmptyDefinitionGetsTheBuiltInProperties) {
    // Init tells by its result whether it added anything; for a definition already in use it must
    // leave the properties alone.
    EXPECT_FALSE(UserPropertyAsset::Ins().properties.Init());
    UserPropertyDefinition fresh;
    EXPECT_TRUE(fresh.Init());
    EXPECT_FALSE(fresh.FindAttribute("UserId")->sync || fresh.propertyDefinitions[1].drawSync);
    EXPECT_EQ(Clone(fresh).FindAttribute("Language")->initValue.AsString(), "English");
}

TEST_F(SettingsTest, PlacementNamesAreKeptInStepAcrossAFormatsNetworks) {
    AdsPlatformConfig platform = ThirdPartyConfig::Ins().adsConfig.AdsPlatform();
    const AdsPlacementNameDefine revive("Revive");
    // Announces the same name twice and then once for a format that doesn't exist, which must pass
    // without effect.
    for (const AdsType type : {AdsType::REWARDED, AdsType::REWARDED, AdsType{99}})
        platform.OnAdsPlacementNameAdded(type, revive);
    platform.OnAdsPlacementNameChanged(AdsType::REWARDED, revive);

    // A reference to the live list, so the later removal shows in it without another lookup.
    const auto& names = platform.FindAdsFormat(AdsType::REWARDED)->displays.back().adsPlacements;
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].name + "," + names[1].name, "Revive,");
    // The removal takes the entry named "Revive" and leaves the unnamed one behind.
    platform.OnAdsPlacementNameRemoved(AdsType::REWARDED, revive);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].name, "");
    EXPECT_TRUE(platform.FindAdsFormat(AdsType::BANNER)->displays[0].adsPlacements.empty());
}

TEST_F(SettingsTest, AdRecordsReadAndPrintByTheirValueNames) {
    const Json json =
        Json::Parse(R"({"formats": [{"type": "NATIVE", "order": "__"}, {"type": "NATIVE", "order": "BACKUP"}]})");
    // Both entries are for the same format, and the later one determines the order found under
    // that key.
    EXPECT_EQ(FromJson<NetworkUsage>(json, JsonForm::Content).Formats().at(AdsType::NATIVE).order,
              FormatUsage::ORDER::BACKUP);
    EXPECT_EQ(DisplayConfig{.networkId = AdsNetworkID::ENGINE_NET}.ToString(), "ENGINE_NET|1");
    EXPECT_EQ(EnumName(NativeAdsType::MEDIUM), "MEDIUM");
    const AdsConfig config{.networks = {{.id = AdsNetworkID::AMAZON, .enabled = true}, {.id = AdsNetworkID::AMAZON}}};
    // With two networks of the same id, the first is returned; the second isn't marked as enabled.
    EXPECT_TRUE(config.FindAdsNetwork(AdsNetworkID::AMAZON)->enabled);
    EXPECT_EQ(config.FindAdsNetwork(AdsNetworkID::ENGINE_NET), nullptr);
    EXPECT_EQ(AdsRect(1, 2, 30, 4.5f).ToString(), "(x:1, y:2, width:30, height:4.5)");
}

}  // namespace
}  // namespace pelora

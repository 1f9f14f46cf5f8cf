#pragma once

#include "definitions/game/user_property_asset.h"
#include "definitions/settings/global_config.h"
#include "foundation/helpers/code_module_helper.h"
#include "platform/service_error.h"
#include "support/player_test.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {

/// An item class of the game's own, with a field of its own.
class Sword : public Item {
public:
    void Fields(FieldList& f) override {
        Item::Fields(f);
        f("engraving", engraving);
    }

    std::string engraving;
};

/// A player of a small game that has one of everything, whatever the shipped content holds.
class SamplePlayerTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    // Stats: an integer, a float, one that is not mirrored, and a safe one.
    static constexpr int kStars = 9001, kSpeed = 9002, kSecret = 9003, kGems = 9004;
    // Currencies: 50 of at most 1000; one that regrows to 20, a unit in 600 s; one that is not mirrored.
    static constexpr int kGold = 9101, kEnergy = 9102, kToken = 9103;
    // Items: 8 of at most 10, with a float stat; an inactive one; a kind with a distinct stat; a locked one.
    static constexpr int kHammer = 9201, kRelic = 9202, kSword = 9203, kSkin = 9204;
    static constexpr int kPower = 9301, kRank = 9302;
    static constexpr int kChest = 9401;

    static Currency& Gold() { return *UserCurrency::Get(kGold); }
    static Currency& Energy() { return *UserCurrency::Get(kEnergy); }
    static Item& Hammer() { return *UserInventory::Find(kHammer); }
    static void Skip(double seconds) { Calendar::Ins().Skip(TimeSpan::FromSeconds(seconds)); }

    /// The game's daily login; true when it began a new day.
    bool LogIn() {
        Await(SynchronizableTime::CacheTimes(UserData::UserId()));
        return Await(UserData::Ins().UpdateLogin());
    }

    void EditDefinitions() override {
        DefineStats(UserPropertyAsset::Ins().properties.stats);
        DefineCurrencies(GameDefinitionAsset::Ins().currencies);
        DefineItems(ItemAsset::Ins());
    }

private:
    template <class List>
    static auto& Define(List& records, int id, std::string name) {
        auto& record = records.emplace_back();
        record.id = id;
        record.name = std::move(name);
        return record;
    }

    static void DefineStats(std::vector<StatDefinition>& stats) {
        stats.clear();
        Define(stats, kStars, "Stars").initValue = 3;
        Define(stats, kSpeed, "Speed").initValue = 1.5f;
        Define(stats, kSecret, "Secret").sync = false;
        Define(stats, kGems, "Gems").safe = true;
    }

    static void DefineCurrencies(std::vector<CurrencyDefinition>& currencies) {
        currencies.clear();
        Define(currencies, kGold, "Gold").initialValue = 50;
        currencies.back().maxValue = 1000;
        Define(currencies, kEnergy, "Energy").initialValue = 20;
        currencies.back().growOverTime = true;
        Define(currencies, kToken, "Token").sync = false;
    }

    static void DefineItems(ItemAsset& asset) {
        asset.Clear();
        asset.definitions.clear();
        const auto item = [&](int id, std::string name) -> ItemDetail& {
            ItemDetail& detail = asset.items.emplace_back(asset.definitions.back());
            detail.id = id;
            detail.name = std::move(name);
            return detail;
        };

        StatDefinition& power = Define(Define(asset.definitions, 1, "Tool").stats, kPower, "Power");
        power.savable = true;
        power.initValue = 2.5f;
        item(kHammer, "Hammer").initAmount = 8;
        asset.items.back().capacity = 10;
        item(kRelic, "Relic").active = false;

        Define(Define(asset.definitions, 2, "Sword").stats, kRank, "Rank").distinct = true;
        item(kSword, "Blade").active = false;
        CodeModuleHelper::GameModule().Register<Item, Sword>("Sword");

        Define(asset.definitions, 3, "Skin").unlockedByProgress = true;
        item(kSkin, "Sprinkles");
        asset.Init();
    }
};

class ConnectedPlayerTest : public SamplePlayerTest {
protected:
    ConnectedPlayerTest() : SamplePlayerTest(kConnected) {}
};

}  // namespace pelora

/*
 * Matches the player's stored donut entries against the donut config to answer what can be
 * upgraded, and carries out the upgrade. Nearly every check goes through `LevelRecord`, which
 * takes the level from the entry and the price from the config, and reads a null from it as a
 * refusal. A paid upgrade runs the checks, takes the coins, then shares the unpaid path: level and
 * cards change, the record is saved, and the events fire last.
 */
#include "board/state/user_collection_save_data.h"

#include "board/state/currencies.h"

namespace pelora {
namespace {

const DonutsData* FindDonut(int id) {
    return FindById(DonutsConfig::Ins().DonutsList, id);
}

}  // namespace

void CollectionData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("sliceID", sliceID);
    f("currentLevel", currentLevel);
    f("amountCardUpgrade", amountCardUpgrade);
}

// Not only for a new record: an update may have added a donut.
void UserCollectionSaveData::OnLoad() {
    const std::size_t known = collectionDatas.size();
    for (const DonutsData& donut : DonutsConfig::Ins().DonutsList) {
        // Entries added earlier in this loop are found too, so an id listed twice still gets one
        // entry, at level 1 with no cards.
        if (donut.SliceColorType == ColorType::None || GetCollection(donut.id)) continue;
        collectionDatas.emplace_back().sliceID = donut.id;
    }
    if (collectionDatas.size() > known) Save();
}

int UserCollectionSaveData::LevelOf(const DonutsData& donut) const {
    const CollectionData* entry = GetCollection(donut.id);
    return entry ? entry->GetLevel() : 1;
}

// A level's record holds the price of leaving it. For a donut at level 3, `above` 0 finds the cost
// of reaching 4, and `above` 1 tells whether 4 exists.
const DonutUpgradeLevel* UserCollectionSaveData::LevelRecord(int petalID, int above) const {
    const CollectionData* entry = GetCollection(petalID);
    const DonutsData* donut = FindDonut(petalID);
    return entry && donut ? donut->FindLevel(entry->currentLevel + above) : nullptr;
}

void UserCollectionSaveData::AddCard(int flowerID, int amount) {
    CollectionData* entry = Entry(flowerID);
    if (!entry) return;
    entry->AddCard(amount);
    Save();
}

void UserCollectionSaveData::AddCard(ColorType colorType, int amount) {
    const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(colorType);
    if (!donut) return;
    AddCard(donut->id, amount);
    UINotificationManager::TriggerNotificationStatusChanged(CheckCanUpgrade(donut->id));
}

bool UserCollectionSaveData::CheckCanUpgrade(ColorType colorType) const {
    const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(colorType);
    return donut && CheckCanUpgrade(donut->id);
}

bool UserCollectionSaveData::CheckEnoughCard(int petalID) const {
    const DonutUpgradeLevel* price = LevelRecord(petalID);
    // A price exists only where an entry does, so the lookup here cannot come back null.
    return price && GetCollection(petalID)->amountCardUpgrade >= price->AmountUpgrade;
}

bool UserCollectionSaveData::CheckEnoughCoin(int petalID) const {
    const DonutUpgradeLevel* price = LevelRecord(petalID);
    return price && !CheckMaxLevel(petalID) && Coin::Value() >= price->CoinUpgrade;
}

bool UserCollectionSaveData::CheckMaxLevel(int petalID) const {
    // The first test keeps an unknown donut from counting as one at its last level.
    return LevelRecord(petalID) && !LevelRecord(petalID, 1);
}

bool UserCollectionSaveData::UpgradeLevel(int petalID) {
    if (!CheckEnoughCard(petalID) || !CheckEnoughCoin(petalID)) return false;
    // The coins and the level that they buy, or neither; kept at once, as any purchase is beside a turn in play.
    const SaveAtOnce together;
    // The price must be read before the level rises, since afterwards `LevelRecord` finds the next
    // level's.
    Coin::AddValue(-LevelRecord(petalID)->CoinUpgrade, true);
    return CheatUpgradeLevel(petalID);
}

bool UserCollectionSaveData::CheatUpgradeLevel(int petalID) {
    const DonutUpgradeLevel* price = LevelRecord(petalID);
    if (!price || CheckMaxLevel(petalID)) return false;
    CollectionData& entry = *Entry(petalID);
    entry.UpLevel();
    // `price` still points at the record of the level just left. With an `AmountUpgrade` of 10, 12
    // cards at level 2 become 2 cards at level 3.
    entry.RemoveCard(price->AmountUpgrade);
    Save();

    const ColorType color = FindDonut(petalID)->SliceColorType;
    // Observers run after the save and get a reference into `collectionDatas`, so they must not
    // add entries to it.
    OnSliceUpgrade(entry);
    OnSliceColorUpgrade(entry, color);
    Log::Info("Ambo - UPGRADE SLICE {} TO LEVEL {}", ColorName(color), entry.currentLevel);
    return true;
}

void UserCollectionSaveData::RefreshNotification() const {
    bool anyUpgradable = false;
    // No early exit, so that each upgradable colour is logged; the badge is still set once, also
    // when the answer is false.
    for (const ColorType color : kSliceColors) {
        if (!CheckCanUpgrade(color)) continue;
        Log::Info("Ambo - flower {} is upgradable", ColorName(color));
        anyUpgradable = true;
    }
    UINotificationManager::TriggerNotificationStatusChanged(anyUpgradable);
}

}  // namespace pelora

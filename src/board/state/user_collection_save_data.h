#pragma once

#include <vector>

#include "board/state/game_configs.h"
#include "userdata/local_data.h"

namespace pelora {

/// How far the player has got with one kind of donut.
struct CollectionData : BaseData {
    int sliceID = kNoId;
    int currentLevel = 1;
    int amountCardUpgrade = 0;

    void AddCard(int card) { amountCardUpgrade += card; }
    void RemoveCard(int card) { amountCardUpgrade -= card; }
    int GetLevel() const { return currentLevel; }
    void SetLevel(int level) { currentLevel = level; }
    void UpLevel() { SetLevel(currentLevel + 1); }

    void Fields(FieldList& f);
};

/// The badge that says whether a donut can be upgraded.
class UINotificationManager : public PerWorld<UINotificationManager> {
public:
    static Event<bool>& OnNotificationStatusChanged() { return Ins().changed_; }
    static void TriggerNotificationStatusChanged(bool isActive) { OnNotificationStatusChanged()(isActive); }

private:
    Event<bool> changed_;
};

/// The player's donuts: the level of each, and the cards held towards the next. Each change is saved at once.
/// For an unknown donut every question is answered with false, and nothing changes.
class UserCollectionSaveData : public BaseUserData {
public:
    static UserCollectionSaveData& Ins() { return LocalData::Get<UserCollectionSaveData>(); }

    std::vector<CollectionData> collectionDatas;

    const CollectionData* GetCollection(int sliceID) const {
        return FindBy(collectionDatas, &CollectionData::sliceID, sliceID);
    }
    int LevelOf(const DonutsData& donut) const;

    void AddCard(int flowerID, int amount);
    /// Also sets the badge, by this colour alone.
    void AddCard(ColorType colorType, int amount);

    /// There is a next level, and the cards for it. Coins are not looked at.
    bool CheckCanUpgrade(int petalID) const { return !CheckMaxLevel(petalID) && CheckEnoughCard(petalID); }
    bool CheckCanUpgrade(ColorType colorType) const;
    bool CheckEnoughCard(int petalID) const;
    bool CheckEnoughCoin(int petalID) const;
    bool CheckMaxLevel(int petalID) const;

    /// Pays the cards and the coins, and says whether the player had them.
    bool UpgradeLevel(int petalID);
    /// Takes no coins, and lets the cards go below nothing.
    bool CheatUpgradeLevel(int petalID);

    /// Sets the badge by all colours together.
    void RefreshNotification() const;

    void Fields(FieldList& f) override { f("collectionDatas", collectionDatas); }
    void OnLoad() override;

    Event<const CollectionData&> OnSliceUpgrade;
    Event<const CollectionData&, ColorType> OnSliceColorUpgrade;

private:
    CollectionData* Entry(int sliceID) { return FindBy(collectionDatas, &CollectionData::sliceID, sliceID); }
    /// The donut's level record, so many levels above the player's.
    const DonutUpgradeLevel* LevelRecord(int petalID, int above = 0) const;
};

}  // namespace pelora

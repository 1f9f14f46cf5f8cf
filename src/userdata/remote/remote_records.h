#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/calendar.h"
#include "engine/data/fields.h"

/// The records inside the player's cloud document. They are plain data: each feature builds its own.
namespace pelora::remotedata {

/// A map or a list of the document is null until its owner has filled it, which is not the same as empty.
/// In the document a map's keys are the decimal texts of the ids.
template <class Value>
using IdMap = std::optional<OrderedMap<int, Value>>;
using IdList = std::optional<std::vector<int>>;

/// The map or list to write to, made empty first if it is null: `Filled(remote.Shops)[id] = record`.
template <class T>
T& Filled(std::optional<T>& field) {
    return field ? *field : field.emplace();
}

/// One item. Its stats are cut to whole numbers.
struct RemoteItem {
    int Id = 0;
    int DetailId = 0;
    std::int64_t Amount = 0;
    bool Locked = false;
    IdMap<int> Stats;

    void Fields(FieldList& f);
};

struct RemoteChestKey {
    int ChestId = 0;
    int Amount = 0;

    void Fields(FieldList& f);
};

struct RemoteArena {
    int Season = 0;
    int LeagueClaim = -1;
    bool Premium = false;
    int Level = 0;
    int Exp = 0;
    DateTime NextRefreshTime;
    IdList Claims;
    IdList PremiumClaims;

    void Fields(FieldList& f);
};

struct RemoteShopItem {
    int Id = 0;
    int Quantity = 0;
    int ContentId = 0;

    void Fields(FieldList& f);
};

struct RemoteShop {
    int Id = 0;
    DateTime NextRefreshTime;
    IdMap<RemoteShopItem> ShopItems;
    int LayerId = -1;

    void Fields(FieldList& f);
};

struct RewardOnlineRewardData {
    int Id = 0;
    int RewardId = 0;
    bool Claimed = false;

    void Fields(FieldList& f);
};

struct RemoteOnlineReward {
    int LayerId = 0;
    DateTime NextRefreshTime = Calendar::Ins().Today();
    IdMap<RewardOnlineRewardData> Datas;
    int DurationTime = 0;

    void Fields(FieldList& f);
};

struct RemoteProgressGroup {
    int Id = 0;
    bool PremiumUnlocked = false;
    IdList CanClaims;
    IdList Claimeds;
    IdList PremiumCanClaims;
    IdList PremiumClaimeds;

    void Fields(FieldList& f);
};

struct RemoteQuest {
    int Id = 0;
    bool Claimed = false;
    std::int64_t Progress = 0;

    void Fields(FieldList& f);
};

struct RemoteQuestGroup {
    int Id = 0;
    bool Completed = false;
    int Point = 0;
    int LayerId = 0;
    DateTime NextRefreshTime;
    IdList PointClaimeds;
    IdList RemovedQuests = std::vector<int>();
    IdMap<RemoteQuest> Quests;
    bool Removed = false;

    void Fields(FieldList& f);
};

struct RemoteInStorePackage {
    int Id = 0;
    bool Active = false;
    int Quantity = 0;
    int PurchaseCount = 0;
    DateTime PromotionEndTime;

    void Fields(FieldList& f);
};

struct RemoteStore {
    int Id = 0;
    int LayerId = -1;
    DateTime NextRefreshTime;
    IdMap<RemoteInStorePackage> Packages;

    void Fields(FieldList& f);
};

}  // namespace pelora::remotedata

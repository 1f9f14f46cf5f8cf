/*
 * Pairs every member of the remote records with its name in the player's cloud document, by
 * handing both to the `FieldList`. The functions hold no state and take no branch, and a map of
 * records, such as a shop's items, is handed over whole. The names are texts of their own: a
 * member can be renamed freely, but a changed text no longer matches what is stored under the old
 * one.
 */
#include "userdata/remote/remote_records.h"

namespace pelora::remotedata {

void RemoteItem::Fields(FieldList& f) {
    f("Id", Id);
    f("DetailId", DetailId);
    f("Amount", Amount);
    f("Locked", Locked);
    f("Stats", Stats);
}

void RemoteChestKey::Fields(FieldList& f) {
    f("ChestId", ChestId);
    f("Amount", Amount);
}

void RemoteArena::Fields(FieldList& f) {
    f("Season", Season);
    // Starts at -1 in a new record, where the other numbers here start at 0.
    f("LeagueClaim", LeagueClaim);
    f("Premium", Premium);
    f("Level", Level);
    f("Exp", Exp);
    f("NextRefreshTime", NextRefreshTime);
    f("Claims", Claims);
    f("PremiumClaims", PremiumClaims);
}

void RemoteShopItem::Fields(FieldList& f) {
    f("Id", Id);
    f("Quantity", Quantity);
    f("ContentId", ContentId);
}

void RemoteShop::Fields(FieldList& f) {
    f("Id", Id);
    f("NextRefreshTime", NextRefreshTime);
    f("ShopItems", ShopItems);
    f("LayerId", LayerId);
}

void RewardOnlineRewardData::Fields(FieldList& f) {
    f("Id", Id);
    f("RewardId", RewardId);
    f("Claimed", Claimed);
}

void RemoteOnlineReward::Fields(FieldList& f) {
    f("LayerId", LayerId);
    // A new record starts at today's midnight, not at a default `DateTime` as the other records
    // do.
    f("NextRefreshTime", NextRefreshTime);
    f("Datas", Datas);
    f("DurationTime", DurationTime);
}

void RemoteProgressGroup::Fields(FieldList& f) {
    f("Id", Id);
    f("PremiumUnlocked", PremiumUnlocked);
    f("CanClaims", CanClaims);
    f("Claimeds", Claimeds);
    f("PremiumCanClaims", PremiumCanClaims);
    f("PremiumClaimeds", PremiumClaimeds);
}

void RemoteQuest::Fields(FieldList& f) {
    f("Id", Id);
    f("Claimed", Claimed);
    f("Progress", Progress);
}

void RemoteQuestGroup::Fields(FieldList& f) {
    f("Id", Id);
    f("Completed", Completed);
    f("Point", Point);
    f("LayerId", LayerId);
    f("NextRefreshTime", NextRefreshTime);
    f("PointClaimeds", PointClaimeds);
    // Starts as an empty list, while `PointClaimeds` and `Quests` start null.
    f("RemovedQuests", RemovedQuests);
    f("Quests", Quests);
    f("Removed", Removed);
}

void RemoteInStorePackage::Fields(FieldList& f) {
    f("Id", Id);
    f("Active", Active);
    f("Quantity", Quantity);
    f("PurchaseCount", PurchaseCount);
    f("PromotionEndTime", PromotionEndTime);
}

void RemoteStore::Fields(FieldList& f) {
    f("Id", Id);
    f("LayerId", LayerId);
    f("NextRefreshTime", NextRefreshTime);
    f("Packages", Packages);
}

}  // namespace pelora::remotedata

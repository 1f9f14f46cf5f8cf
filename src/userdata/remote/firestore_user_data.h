#pragma once

#include <optional>
#include <string>

#include "userdata/remote/firestore.h"
#include "userdata/remote/remotable_user_data.h"
#include "userdata/remote/remote_records.h"

namespace pelora::remotedata {

/// The player's cloud document, "Users"/user id. It is read once a run; after that each user-data class only writes
/// its own fields, through the queue. The values here are those of a new document.
class FirestoreUserData : public BaseFirestoreData {
public:
    static constexpr char kCollection[] = "Users";

    void Fields(FieldList& f) override;
    /// Counts are the currencies, the stats that the player's definition counts, and the amounts and counts inside
    /// records; the path of play is that of the stats that it puts on it.
    const FieldRules& Rules() const override;
    bool Unfilled() const override { return ProfileId.empty(); }
    std::string ToString() const;

    std::string ProfileId;
    int LoginDay = 0;
    IdList TutorialPlayeds{std::in_place};
    /// These three keep the values that they were loaded or filled with: later changes are only queued.
    IdMap<double> Currencies{std::in_place};
    IdMap<double> Stats{std::in_place};
    IdMap<std::string> Attributes{std::in_place};
    IdMap<RemoteProgressGroup> Progresses;
    IdMap<RemoteQuestGroup> QuestGroups;
    IdMap<RemoteStore> Stores;
    IdMap<RemoteShop> Shops;
    IdMap<RemoteItem> Items;
    IdMap<RemoteChestKey> ChestKeys;
    std::optional<RemoteOnlineReward> OnlineReward;
    std::optional<RemoteArena> Arena;
    int TotalPurchase = 0;
    std::optional<std::string> InviteLink;
    int InviteCount = 0;
    IdList InviteRewardIds{std::in_place};

private:
    mutable std::optional<FieldRules> rules_;
};

}  // namespace pelora::remotedata

namespace pelora {
using remotedata::FirestoreUserData;
}

#include "userdata/remote/firestore_user_data.h"

namespace pelora::remotedata {
namespace {

template <class Value>
std::string TextOf(const IdMap<Value>& map) {
    std::string text;
    if (!map) return text;
    for (const auto& [id, value] : *map) text += fmt::format("[{},{}]", id, value);
    return text;
}

}  // namespace

void FirestoreUserData::Fields(FieldList& f) {
    f("ProfileId", ProfileId);
    f("LoginDay", LoginDay);
    f("TutorialPlayeds", TutorialPlayeds);
    f("Currencies", Currencies);
    f("Stats", Stats);
    f("Attributes", Attributes);
    f("Progresses", Progresses);
    f("QuestGroups", QuestGroups);
    f("Stores", Stores);
    f("Shops", Shops);
    f("Items", Items);
    f("ChestKeys", ChestKeys);
    f("OnlineReward", OnlineReward);
    f("Arena", Arena);
    f("TotalPurchase", TotalPurchase);
    f("InviteLink", InviteLink);
    f("InviteCount", InviteCount);
    f("InviteRewardIds", InviteRewardIds);
}

std::string FirestoreUserData::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}|{}", ProfileId, LoginDay, TotalPurchase, TextOf(Currencies), TextOf(Stats),
                       TextOf(Attributes));
}

}  // namespace pelora::remotedata

/*
 * Opens the quest and offer popups on the group with the most records, chosen afresh at each
 * opening. One template does the choosing for both stores, and PaidOffers then narrows the offers
 * to those that are not free. When nothing is held, kNoId is handed on in place of a group or
 * offer id, except to the quest drawer, which is then not opened.
 */
#include "driver/samples/quest_and_offer_samples.h"

#include "driver/samples/showroom.h"
#include "foundation/helpers/list_ext.h"
#include "progression/offers/user_store.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/quests/user_quest.h"
#include "progression/quests/views/quest_progress_drawer.h"
#include "progression/quests/views/quests_layout.h"

namespace pelora {
namespace {

using namespace theme;

/// The id of the held group with the most records.
template <class Store>
int LargestGroup(Store& store) {
    const auto size = [&](const auto& group) { return std::ssize(store.FindByGroup(group->id)); };
    const auto largest = ListExt::MaxBy(store.FindAllGroups(), size);
    return largest ? largest->id : kNoId;
}

std::vector<InStorePackagePtr> PaidOffers() {
    // The group is chosen by its count of records, not of active offers, so this list can be empty
    // even when a group was found.
    const auto offers = UserStore::Ins().FindActiveInGroup(LargestGroup(UserStore::Ins()));
    return ListExt::FindAll(offers, [](const InStorePackagePtr& offer) { return !offer->Detail()->free; });
}

void BuildOfferButtonsSample(Node& root) {
    Surface(root, "scenes/shop");
    const auto panel = Column(root).Backed("ui/panel").Pad(64);
    NextDrawPill(panel, LargestGroup(UserStore::Ins()));
    for (const InStorePackagePtr& offer : PaidOffers()) OfferButton(panel, "offerBtn", offer->detailId);
}

void BuildQuestProgressSample(Node& root) {
    Surface(root, "scenes/bakery");
    const int groupId = LargestGroup(UserQuest::Ins());
    // Without a held group the screen stays a bare backdrop.
    if (groupId != kNoId) QuestProgressDrawer::Open(UserQuest::Ins().FindByGroup(groupId));
}

}  // namespace

void AddQuestAndOfferSamples() {
    Showroom::Ins().SetOpener(kQuestGroupPopup, [] { ShowQuestGroup(LargestGroup(UserQuest::Ins())); });
    Showroom::Ins().SetOpener(kOfferGroupPopup, [] { ShowOfferGroup(LargestGroup(UserStore::Ins())); });
    Showroom::Ins().SetOpener(kOfferPopup, [] {
        // Kept in a variable so that the test for empty and the read of the first offer work on
        // the same list.
        const auto offers = PaidOffers();
        ShowOffer(offers.empty() ? kNoId : offers.front()->detailId);
    });
    Templates::Ins().Add(TemplateKind::Screen, "OfferButtonsSample", BuildOfferButtonsSample);
    Templates::Ins().Add(TemplateKind::Screen, "QuestProgressSample", BuildQuestProgressSample);
}

}  // namespace pelora

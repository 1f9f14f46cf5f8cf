#include "screens/collection/ui_collection.h"

#include "board/state/user_collection_save_data.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

bool AnyDonutUpgradable() {
    return std::ranges::any_of(kSliceColors,
                               [](ColorType color) { return UserCollectionSaveData::Ins().CheckCanUpgrade(color); });
}

}  // namespace

// The sort is stable, so a second list leaves the records where the first one's items point.
void UICollection::OnCreate() {
    std::vector<DonutsData>& donuts = DonutsConfig::Ins().DonutsList;
    ListExt::SortAsc(donuts, &DonutsData::BaseScore);
    for (const DonutsData& donut : donuts) {
        if (donut.SliceColorType == ColorType::None) continue;
        auto& item = Instantiate(collectionItemPrefab, *parentTransform).Require<CollectionItem>();
        item.SetData(donut);
        item.btnUpgrade->GetNode().SetName(fmt::format("btnUpgrade{}", ColorName(donut.SliceColorType)));
        uiCollectionItems.emplace_back(item);
    }
}

void UICollection::OnEnable() {
    for (const auto& item : uiCollectionItems) item->ResetData();
}

void UICollectionNode::OnEnable() {
    // What the event carries may be the answer for one colour only.
    UINotificationManager::OnNotificationStatusChanged().Add(WhileEnabled(),
                                                             [this](bool) { SetActiveNotiNode(AnyDonutUpgradable()); });
    UserCollectionSaveData::Ins().RefreshNotification();
}

}  // namespace pelora

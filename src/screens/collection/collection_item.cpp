/*
 * Fills one card from a donut's record and the player's saved entry for it, and carries out the
 * upgrade when the button is pressed. `SetData` keeps a pointer to the record, which the click
 * handler dereferences unchecked, so it has to be called before any click. After a successful
 * upgrade the card redraws from the save first and raises `onUpgraded` last.
 */
#include "screens/collection/collection_item.h"

#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/user_collection_save_data.h"
#include "screens/main/main_view.h"
#include "screens/shop/shop_popups.h"

namespace pelora {
namespace {

void OfferCoins() {
    if (!GameManager::Ins().IsIngame) return UIMainView::ShowShop();
    StorePopup::Show();
}

}  // namespace

void CollectionItem::OnCreate() {
    btnUpgrade->onClick.Add(this, &CollectionItem::OnClickUpgrade);
}

void CollectionItem::SetData(const DonutsData& donut) {
    donutsData_ = &donut;
    const UserCollectionSaveData& collection = UserCollectionSaveData::Ins();
    const CollectionData* entry = collection.GetCollection(donut.id);
    const DonutUpgradeLevel* level = entry ? donut.FindLevel(entry->currentLevel) : nullptr;
    // The record is already remembered at this point, so a later `ResetData` can fill the card
    // once the player has an entry.
    if (!level) return;

    txtName->SetText(donut.DonutName);
    txtScore->SetText(prefixScore + std::to_string(level->NewScore));
    txtLevel->SetText(prefixLevel + std::to_string(entry->currentLevel));
    donutSprite->sprite = level->UpgradeDonutSprite;
    donutGlow->sprite = donut.ShadowSprite;
    miniIcon->sprite = donut.MiniDonutIcon;

    const int cards = entry->amountCardUpgrade;
    // With 3 cards of 12 the bar stands at 0.25. Surplus cards stop at a full bar, and a level
    // that asks for no cards counts as full, which also avoids a division by zero.
    progressor->SetPercent(level->AmountUpgrade > 0 ? Clamp01(static_cast<float>(cards) / level->AmountUpgrade) : 1);
    progressor->SetText(fmt::format("{} / {}", cards, level->AmountUpgrade));
    txt_CoinUpgrade->SetText(fmt::format("<sprite name=iconCoin> {}", level->CoinUpgrade));

    const bool atTop = collection.CheckMaxLevel(donut.id);
    const bool ready = collection.CheckEnoughCard(donut.id);
    // Exactly one of the three shows: the top level wins over everything, then enough cards bring
    // the button, else the progress.
    rectProgess->SetActive(!atTop && !ready);
    btnUpgrade->GetNode().SetActive(!atTop && ready);
    maxLevelNode->SetActive(atTop);
}

void CollectionItem::ResetData() {
    if (donutsData_) SetData(*donutsData_);
}

void CollectionItem::OnClickUpgrade() {
    UserCollectionSaveData& collection = UserCollectionSaveData::Ins();
    // The button appears on cards alone, so a lack of coins is first noticed here.
    if (!collection.CheckEnoughCoin(donutsData_->id)) {
        OfferCoins();
    } else if (collection.UpgradeLevel(donutsData_->id)) {
        ResetData();
        PlaySfx(SFXDefine::kDonutUpgrade);
        onUpgraded();
    }
    collection.RefreshNotification();
}

}  // namespace pelora

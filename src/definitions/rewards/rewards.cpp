/*
 * Looks up what a reward shows, draws its chance, and turns it into and back out of JSON. A reward
 * holds only a `contentId`; each kind resolves that id against its own definition asset at every
 * call, so names and icons follow the asset rather than being cached. `FieldOf` reads the member
 * from the record that was found. Cloning and loading depend on the type names and on the `Fields`
 * methods agreeing with the members.
 */
#include "definitions/rewards/rewards.h"

#include <fmt/format.h>

#include "definitions/features/chest_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/game/user_property_asset.h"
#include "definitions/items/item_asset.h"
#include "engine/data/random.h"
#include "foundation/helpers/number_ext.h"

namespace pelora {
namespace {

constexpr int kAmountDigits = 6;

// Builds a temporary of each kind to ask for its type name, so every kind must be default
// constructible and cheap to make. The `&&` assigns only on a match; an unknown name matches
// nothing and gives null.
template <class... Kinds>
std::shared_ptr<BaseReward> MakeOneOf(std::string_view name) {
    std::shared_ptr<BaseReward> made;
    ((Kinds().TypeName() == name && (made = std::make_shared<Kinds>())), ...);
    return made;
}

}  // namespace

// With `useRange` and an amount of 5 to 10 the text is "5~10". Otherwise only `amount.min` is
// shown, so it describes a fixed amount whose two ends are equal.
std::string BaseReward::AmountString() const {
    if (useRange) return fmt::format("{}~{}", amount.min, amount.max);
    return NumberExt::ToShortString(double{amount.min}, kAmountDigits, 0);
}

// Goes through the save form of the JSON because the static type here is only the base. A member
// that the kind's `Fields` leaves out does not reach the copy.
std::shared_ptr<BaseReward> BaseReward::Clone() const {
    return FromJson<std::shared_ptr<BaseReward>>(ToJson(*this, JsonForm::Save), JsonForm::Save);
}

// A new kind of reward has to be added to this list, or its type name gives null.
std::shared_ptr<BaseReward> BaseReward::MakeByTypeName(std::string_view name) {
    return MakeOneOf<CurrencyReward, ItemReward, ChestReward, StatReward>(name);
}

std::string CurrencyReward::DisplayName() const {
    return FieldOf(CurrencyDefinition::Find(contentId), &CurrencyDefinition::name);
}

Sprite CurrencyReward::ContentIcon() const {
    return FieldOf(CurrencyDefinition::Find(contentId), &CurrencyDefinition::bigIcon);
}

// With a probability of 0.25, a draw of 0.1 grants the reward and a draw of 0.6 does not. Each
// call draws again, so ask once per grant and keep the answer.
bool ItemReward::RandomAbilityAdd() const {
    // The draw can be exactly 1, which must not drop a reward that is certain.
    return Random::Ins().Value() < probability || probability >= 1;
}

std::string ItemReward::DisplayName() const {
    const ItemAsset& asset = ItemAsset::Ins();
    // For a random reward `contentId` names a random table, not an item, so the two kinds of id
    // must not be looked up in each other's list.
    if (type == ItemRewardType::Random) return FieldOf(asset.FindRandomDetail(contentId), &RandomDetail::displayName);
    return FieldOf(asset.Find(contentId), &ItemDetail::name);
}

Template ItemReward::Prefab() const {
    // Which item comes out is not known before the draw, so there is no single view to show.
    if (type == ItemRewardType::Random) return {};
    return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::UIPrefab);
}

Sprite ItemReward::ContentIcon() const {
    const ItemAsset& asset = ItemAsset::Ins();
    if (type == ItemRewardType::Random) return FieldOf(asset.FindRandomDetail(contentId), &RandomDetail::icon);
    return FieldOf(asset.Find(contentId), &ItemDetail::icon);
}

std::string ChestReward::DisplayName() const {
    return FieldOf(ChestAsset::Ins().Find(contentId), &ChestDetail::displayName);
}

Sprite ChestReward::ContentIcon() const {
    // The key and the chest share one record; `useKey` changes only which of its icons is read.
    return FieldOf(ChestAsset::Ins().Find(contentId), useKey ? &ChestDetail::keyIcon : &ChestDetail::icon);
}

Sprite StatReward::ContentIcon() const {
    return FieldOf(UserPropertyAsset::Ins().FindStat(contentId), &StatDefinition::displayIcon);
}

void BaseReward::Fields(FieldList& f) {
    f("contentId", contentId);
    f("icon", icon);
    f("amount", amount);
    f("useRange", useRange);
}

void ItemReward::Fields(FieldList& f) {
    BaseReward::Fields(f);
    f("type", type);
    f("definitionId", definitionId);
    f("stats", stats);
    f("probability", probability);
}

void ChestReward::Fields(FieldList& f) {
    BaseReward::Fields(f);
    f("useKey", useKey);
}

// The base fields, `amount` included, are still listed, although this kind answers `Amount` and
// `AmountString` from `value`.
void StatReward::Fields(FieldList& f) {
    BaseReward::Fields(f);
    f("displayName", displayName);
    f("value", value);
    f("applyType", applyType);
}

}  // namespace pelora

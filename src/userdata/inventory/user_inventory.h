#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "userdata/inventory/chest_key.h"
#include "userdata/inventory/item.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"

namespace pelora {

struct UnlockConditionDetail;

/// The player's items and chest keys. Every active item of the configuration is there from the start.
///
/// T is `Item` or a class derived from it; an item of another class is answered as null. Where stat filters are given
/// but empty, the ordinary item is meant, whatever the enum filters say.
class UserInventory : public RemotableUserData<FirestoreUserData> {
public:
    /// An item's detail, or the id of one. Looking up or making an item of a detail that does not exist throws.
    struct DetailRef {
        DetailRef(const ItemDetail& detail) : detail(detail) {}
        DetailRef(const ItemDetail* detail);
        DetailRef(std::convertible_to<int> auto itemDetailId) : DetailRef(Require(itemDetailId)) {}

        const ItemDetail& detail;

    private:
        static const ItemDetail& Require(int itemDetailId);
    };

    static UserInventory& Ins() { return LocalData::Get<UserInventory>(); }

    static ChestKey* FindChestKey(int chestId) { return FindValue(Ins().chestKeys_, chestId); }
    static ChestKey& FindOrCreateChestKey(int chestId);
    std::vector<ChestKey*> ChestKeys();

    template <class T = Item>
    static T* Find(int itemId) {
        return dynamic_cast<T*>(Ins().ById(itemId));
    }

    /// The items of the definition that is named like T; none, not an empty list, when there is no such definition.
    template <class T>
    static std::optional<std::vector<T*>> FindAll(const std::function<bool(const T&)>& predicate = {}) {
        const ItemDefinition* definition = DefinitionNamedLike(typeid(T));
        if (!definition) return std::nullopt;
        std::vector<T*> found;
        for (const auto& [id, item] : Ins().items_) {
            T* typed = item->Definition() == definition ? dynamic_cast<T*>(item.get()) : nullptr;
            if (typed && (!predicate || predicate(*typed))) found.push_back(typed);
        }
        return found;
    }

    template <class T = Item>
    static T* FindByDetail(int detailId, const DistinctStats& stats, const DistinctEnums& enums = {}) {
        return dynamic_cast<T*>(stats.empty() ? Ins().ById(detailId) : Ins().FindDistinct(detailId, stats, enums));
    }
    template <class T = Item>
    static T* FindByDetail(int detailId, const std::same_as<DistinctEnums> auto& enums) {
        return dynamic_cast<T*>(enums.empty() ? Ins().ById(detailId) : Ins().FindDistinct(detailId, {}, enums));
    }

    template <class T = Item>
    static T* FindOrCreate(DetailRef of, const DistinctStats& stats = {}, const DistinctEnums& enums = {}) {
        return dynamic_cast<T*>(&Ins().Obtain(of.detail, stats, stats.empty() ? DistinctEnums() : enums));
    }
    template <class T = Item>
    static T* FindOrCreate(DetailRef of, const std::same_as<DistinctEnums> auto& enums) {
        return dynamic_cast<T*>(&Ins().Obtain(of.detail, {}, enums));
    }

    /// A new distinct item. An id of 0 draws one; an id that is in use is logged, and gives null.
    template <class T = Item>
    static T* Create(DetailRef of, int customId = 0) {
        return dynamic_cast<T*>(Ins().CreateDistinct(of.detail, customId));
    }

    /// Removes the items of the definition that is named like T, and tells nobody.
    template <class T>
    static void RemoveAll() {
        const ItemDefinition* definition = DefinitionNamedLike(typeid(T));
        EraseIf(Ins().items_, [&](const auto& entry) { return entry.second->Definition() == definition; });
    }

    /// Unlocks the items that wait for this condition, and answers them. The caller raises `onItemsUnlocked`.
    std::vector<Item*> UnlockItems(const UnlockConditionDetail* condition);

    void Fields(FieldList& f) override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& remoteData) override;
    void OnRemoteDataCreated(FirestoreUserData& remoteData) override;

    // The number is the change that took place, negative for a removal.
    Event<Item&, int, UnitApplyType> onItemAdded;
    Event<Item&, int, UnitApplyType> onItemRemoved;
    /// For ordinary items only.
    Event<Item&> onItemCreated;
    Event<Item&> onItemUpdated;
    Event<const std::vector<Item*>&> onItemsUnlocked;
    Event<ChestKey&, int, UnitApplyType> onChestKeyAdded;
    Event<ChestKey&, int, UnitApplyType> onChestKeyRemoved;
    Event<ChestKey&> onChestKeyUpdated;

private:
    static const ItemDefinition* DefinitionNamedLike(const std::type_info& type);

    Item* ById(int itemId) const;
    Item* FindDistinct(int detailId, const DistinctStats& stats, const DistinctEnums& enums) const;
    Item& Obtain(const ItemDetail& detail, const DistinctStats& stats, const DistinctEnums& enums);
    Item& CreateOrdinary(const ItemDetail& detail);
    Item* CreateDistinct(const ItemDetail& detail, int customId);

    static remotedata::RemoteItem ToRemote(const Item& item);
    void WriteItem(const Item& item) const;
    void WriteChestKey(const ChestKey& key) const;

    OrderedMap<int, std::unique_ptr<Item>> items_;
    OrderedMap<int, ChestKey> chestKeys_;
};

}  // namespace pelora

/*
 * Follows the ids, template names, pictures and sounds that the definition assets mention and
 * reports the ones that lead nowhere. ForEachDefinitionAsset passes each asset to one
 * DefinitionsAudit, which tests what layered and grouped assets have in common and then calls the
 * Check overload for the type. The small helpers there fetch the list that an id belongs to, and
 * ContentAudit turns a failed lookup into a finding. AuditDefinitions is the entry point:
 * references come first, then the values, then the game's sounds.
 */
#include "definitions/all_assets.h"
#include "definitions/audit/content_audit.h"
#include "definitions/game/game_sounds.h"
#include "engine/audio/audio.h"

namespace pelora {
namespace {

/// Knows what each asset's ids refer to.
class DefinitionsAudit {
public:
    explicit DefinitionsAudit(ContentAudit& audit) : audit_(audit) {}

    template <class Asset>
    void operator()(const Asset& asset) {
        audit_.Open<Asset>();
        if constexpr (std::derived_from<Asset, LayeredAsset>) {
            const int id = asset.layerGroupId;
            // The layer group is looked up only while layers are enabled, so an asset with layers
            // switched off may keep an id that matches no group.
            if (asset.layerEnabled)
                audit_.Reference("layerGroupId", "layer group", id, LayerAsset::Ins().FindGroup(id));
        }
        if constexpr (requires { asset.datas; }) {
            // Groups derived from StatGroup have ids apart from their records, so a record 5
            // beside a group 5 is accepted here. In the other branch the two lists are counted
            // together, and the same pair is reported as a duplicate.
            if constexpr (std::derived_from<typename decltype(asset.groups)::value_type, StatGroup>) {
                audit_.UniqueIds("records", asset.datas);
                audit_.UniqueIds("groups", asset.groups);
            } else {
                // The player's records and groups of a feature are observed by id, through one subject.
                audit_.UniqueIds("records", asset.datas, asset.groups);
            }
            // An asset type with `datas` must also offer `groups` and GetGroupId, or this does not
            // compile.
            for (const auto& data : asset.datas) Among(asset.groups, data.name, "group", asset.GetGroupId(data));
        }
        // The call is unconditional, so adding an asset type to ForEachDefinitionAsset calls for a
        // Check overload here as well.
        Check(asset);
    }

private:
    // The basis of the other lookups: searches `records` for the id and hands the result to the
    // audit, where null means missing. A quest named "A" that asks for an absent quest 7 is
    // reported as "A" refers to quest 7, which does not exist.
    void Among(const auto& records, std::string_view holder, std::string_view kind, int id) {
        audit_.Reference(holder, kind, id, FindById(records, id));
    }

    // An empty list of ids passes, and each id that is missing gives a finding of its own.
    void AllAmong(const auto& records, std::string_view holder, std::string_view kind, const auto& ids) {
        for (const int id : ids) Among(records, holder, kind, id);
    }

    // Accepts kNoId as "no reference"; any other id has to exist, as in Among.
    void NoneOrAmong(const auto& records, std::string_view holder, std::string_view kind, int id) {
        audit_.OptionalReference(holder, kind, id, FindById(records, id));
    }

    // The id is mandatory here, so kNoId is looked up like any other id. Where a stat may be left
    // out, the checks call OptionalStat of the audit instead.
    void Stat(std::string_view holder, int id) { Among(UserPropertyAsset::Ins().properties.stats, holder, "stat", id); }
    void Currency(std::string_view holder, int id) { Among(game_.currencies, holder, "currency", id); }
    // Searches the items as loaded, so a reference to an item that loading dropped is reported
    // too.
    void Item(std::string_view holder, int id) { Among(ItemAsset::Ins().items, holder, "item", id); }
    void Table(std::string_view holder, int id) { Among(ItemAsset::Ins().itemRandoms, holder, "random table", id); }
    void Chest(std::string_view holder, int id) { Among(ChestAsset::Ins().chests, holder, "chest", id); }

    // Having no unlock condition is valid, which is why this helper, unlike its neighbours, goes
    // through NoneOrAmong.
    void Condition(std::string_view holder, int id) {
        NoneOrAmong(UnlockContentAsset::Ins().datas, holder, "unlock condition", id);
    }

    // An empty list is reported, but the remaining checks still run and simply find nothing to do.
    // Ids need to be unique within this list only, so two holders may each have a bundle 0.
    void Bundles(std::string_view holder, const std::vector<RewardDetail>& bundles) {
        audit_.Expect(!bundles.empty(), "\"{}\" has no bundle of rewards", holder);
        audit_.UniqueIds(fmt::format("bundles of \"{}\"", holder), bundles);
        for (const RewardDetail& bundle : bundles) audit_.Rewards(holder, bundle);
    }

    void BothRewards(std::string_view holder, const auto& level) {
        audit_.Rewards(holder, level.reward);
        audit_.Rewards(holder, level.premiumReward);
    }

    // Copies the currencies and items into a temporary bundle, so that chest contents go through
    // the same lookups as rewards.
    void Contents(std::string_view holder, const ChestContent& content) {
        RewardDetail bundle;
        bundle.currencies = content.currencies;
        bundle.items = content.items;
        audit_.Rewards(holder, bundle);
    }

    void Check(const Profiles& asset) { audit_.UniqueIds("profiles", asset.profiles); }

    void Check(const GlobalConfig& config) {
        // A profile must be selected: kNoId is no exception here.
        Among(Profiles::Ins().profiles, "selectedProfileId", "profile", config.selectedProfileId);
    }

    void Check(const ThirdPartyConfig& config) {
        const tracking::TrackingConfig& tracking = config.trackingConfig;
        audit_.UniqueIds("vendors", tracking.vendors);
        for (const auto& event : tracking.customEvents)
            AllAmong(tracking.vendors, event.name, "vendor", event.vendorIds);
    }

    // Besides its own lists, this check covers the ids that currencies share with shops, offer
    // groups and quest groups of three other assets. A currency 3 and a shop 3 are therefore
    // reported as a clash, even though each is unique in its own list.
    void Check(const GameDefinitionAsset& asset) {
        audit_.UniqueIds("features", asset.features);
        audit_.UniqueIds("actions", asset.actions);
        audit_.UniqueIds("enumerations", asset.enums);
        audit_.UniqueIds("locations", asset.locations);
        audit_.UniqueIds("events", asset.events);
        // Each of these names its server timer by its own id.
        audit_.UniqueIds("currencies, shops, offer groups and quest groups", asset.currencies, ShopAsset::Ins().groups,
                         IAPPackageAsset::Ins().groups, QuestAsset::Ins().groups);
        for (const FeatureConfig& feature : asset.features) {
            Condition(feature.name, feature.unlockConditionId);
            audit_.OptionalTemplate(feature.uiPrefab);
        }
        for (const CurrencyExchange& rate : asset.currencyExchanges) {
            // Both ends of an exchange are mandatory, so one rate can give two findings.
            for (const int id : {rate.srcCurrency, rate.destCurrency}) Currency("currencyExchanges", id);
        }
    }

    // Shared by the user properties and by each kind of item. Stats and attributes are counted as
    // one set of ids, while the other three column types each have their own: a stat 2 clashes
    // with an attribute 2 but not with a reference 2.
    void Columns(const BaseObjectDefinition& kind) {
        audit_.UniqueIds("stats and attributes", kind.stats, kind.attributes);
        audit_.UniqueIds("asset columns", kind.assetRefs);
        audit_.UniqueIds("reference columns", kind.refs);
        audit_.UniqueIds("enumeration columns", kind.enums);
        for (const auto& attribute : kind.attributes) audit_.OptionalTemplate(attribute.initValue.AsPrefab());
        for (const auto& ref : kind.refs)
            Among(ItemAsset::Ins().definitions, ref.name, "item kind", ref.itemDefinitionId);
        // The column's own id is tested above; `definitionId` is the one that names an enumeration
        // of the game definition.
        for (const auto& column : kind.enums) Among(game_.enums, column.name, "enumeration", column.definitionId);
    }

    void Check(const UserPropertyAsset& asset) { Columns(asset.properties); }

    void Check(const ItemAsset& asset) {
        audit_.UniqueIds("item kinds", asset.definitions);
        for (const ItemDefinition& kind : asset.definitions) {
            Columns(kind);
            audit_.OptionalTemplate(kind.uiPrefab);
        }

        // Loading has dropped the items whose kind does not exist, so they are read again.
        const auto written = FromJson<ItemAsset>(Content::Ins().ReadJson(ItemAsset::FileName()), JsonForm::Content);
        // Items and chests draw on one range of ids, so an item 12 and a chest 12 are reported.
        // The items come from the file as written, while the chests are those loaded.
        audit_.UniqueIds("items and chests", written.items, ChestAsset::Ins().chests);
        // An item whose kind is missing can be reported only from this list, as the loaded asset
        // no longer holds it.
        for (const ItemDetail& item : written.items) Check(item);

        audit_.UniqueIds("random tables", asset.itemRandoms);
        for (const RandomDetail& table : asset.itemRandoms) {
            for (const RandomContentDetail& entry : table.randoms) {
                // Any entry that is not an Item is treated as a nested table.
                entry.type == RandomContentType::Item ? Item(table.name, entry.contentId)
                                                      : Table(table.name, entry.contentId);
            }
            // The set starts empty for each table and leaves the table itself out, so finding its
            // id there means a path led back to it. With 1 leading to 2 and 2 to 1, both tables
            // are reported. A table 3 that merely leads to 1 collects 1 and 2 but not 3, and
            // passes.
            std::set<int> reached;
            CollectSubTables(table, reached);
            audit_.Expect(!reached.contains(table.id), "the random table \"{}\" leads back to itself", table.name);
        }
    }

    // Gathers the ids of all tables that can be reached from `table`, depth first.
    static void CollectSubTables(const RandomDetail& table, std::set<int>& reached) {
        for (const RandomContentDetail& entry : table.randoms) {
            // The id is inserted before the descent, and a failed insert ends that path. This is
            // what stops the recursion on a loop, and it also means a table reached in two ways is
            // walked once.
            if (entry.type != RandomContentType::SubRandom || !reached.insert(entry.contentId).second) continue;
            // A nested table that does not exist is passed over, since the loop over the entries
            // in the caller reports it.
            if (const auto* sub = ItemAsset::Ins().FindRandomDetail(entry.contentId)) CollectSubTables(*sub, reached);
        }
    }

    // Runs on items as written in the file, but looks their references up in the loaded assets.
    // The kind is mandatory; the unlock content and the referenced items may be kNoId.
    void Check(const ItemDetail& item) {
        Among(ItemAsset::Ins().definitions, item.name, "item kind", item.definitionId);
        NoneOrAmong(UnlockContentAsset::Ins().unlockContents, item.name, "unlock content", item.unlockContentId);
        for (const auto& ref : item.refs) NoneOrAmong(ItemAsset::Ins().items, item.name, "item", ref.referenceId);
        for (const AttributeDetail& attribute : item.attributes) audit_.OptionalTemplate(attribute.value.AsPrefab());
        for (const AssetReferenceDetail& reference : item.assetReferences) {
            const std::string& key = reference.assetReference.RuntimeKey();
            // An empty key stands for a reference that was left blank, which is allowed. Without
            // this line a blank sprite or sound would be looked up by an empty name.
            if (key.empty()) continue;
            // The type decides where the key is looked up: among pictures, sounds or templates. A
            // reference of another type is not looked up.
            if (reference.type == AssetType::Sprite) audit_.Picture(key);
            if (reference.type == AssetType::SoundClip) audit_.Sound(key);
            if (reference.type == AssetType::SceneObject) audit_.OptionalTemplate({key});
        }
    }

    void Check(const ChestAsset& asset) {
        for (const ChestDetail& chest : asset.chests) Contents(chest.name, chest.content);
    }

    void Check(const RewardAsset& asset) {
        for (const InviteReward& invite : asset.inviteRewards) audit_.Rewards("inviteRewards", invite.rewardDetail);
    }

    void Check(const QuestAsset& asset) {
        for (const QuestDetail& quest : asset.datas) {
            // The single action may be kNoId, whereas each action listed in `requireAny` has to
            // exist.
            NoneOrAmong(game_.actions, quest.name, "action", quest.require.action.id);
            for (const auto& action : quest.requireAny.actions) Among(game_.actions, quest.name, "action", action.id);
            audit_.OptionalStat(quest.name, quest.statRequire.statId);
            audit_.Rewards(quest.name, quest.reward);
            AllAmong(asset.datas, quest.name, "quest", quest.activeOnCompleteds);
            // The navigation id is tested only on a quest that uses it, so other quests may hold
            // any value there.
            if (quest.isNavigation) {
                Among(NavigationAsset::Ins().navigationDatas, quest.name, "navigation", quest.navigationId);
            }
        }
        for (const QuestGroupDetail& group : asset.groups) {
            for (const PointReward& step : group.pointRewards) audit_.Rewards(group.name, step.reward);
            // Groups are unlocked by groups and quests by quests, so the same field name is looked
            // up in a different list than above.
            AllAmong(asset.groups, group.name, "quest group", group.activeOnCompleteds);
        }
    }

    // Serves the entries of the shop asset and those that a layer puts in their place, which is
    // why it reports under the name of the entry and not of a shop.
    void Check(const ShopItemDetail& entry) {
        Currency(entry.name, entry.price.currencyId);
        audit_.OptionalTemplate(entry.prefab);
        // `contentId` has no fixed list of its own: 4 is a currency, an item, a chest or a random
        // table depending on the type. The type All leads to no lookup.
        switch (entry.type) {
            case ShopItemType::Currency: return Currency(entry.name, entry.contentId);
            case ShopItemType::Item: return Item(entry.name, entry.contentId);
            case ShopItemType::Chest: return Chest(entry.name, entry.contentId);
            case ShopItemType::Random: return Table(entry.name, entry.contentId);
            case ShopItemType::All: return;
        }
    }

    void Check(const ShopAsset& asset) {
        audit_.UniqueIds("shop kinds", asset.shopDefinitions);
        for (const ShopDetail& shop : asset.groups) {
            Among(asset.shopDefinitions, shop.name, "shop kind", shop.definitionId);
            audit_.OptionalTemplate(shop.prefab);
        }
        for (const ShopItemDetail& entry : asset.datas) Check(entry);
    }

    void Check(const IAPPackageAsset& asset) {
        for (const IAPPackage& package : asset.datas) {
            Bundles(package.name, package.rewards);
            audit_.OptionalTemplate(package.customPrefab);
            for (const std::string& product : {package.ProductId(), package.promotionProductId}) {
                // Looks the product up and expects to get this very offer back. If A and B share a
                // product and Find returns A, then A passes and B is reported, which gives one
                // finding for the pair. An empty product id is skipped, so any number of offers
                // may lack one.
                audit_.Expect(product.empty() || asset.Find(product) == &package, "two offers sell \"{}\"", product);
            }
        }
        audit_.UniqueIds("triggers", asset.triggers);
        for (const IAPTrigger& trigger : asset.triggers) {
            // A trigger may do without a location, but the actions and offers it lists must exist.
            NoneOrAmong(game_.locations, trigger.name, "location", trigger.locationId);
            AllAmong(game_.actions, trigger.name, "action", trigger.actions);
            AllAmong(asset.datas, trigger.name, "offer", trigger.nonTargetedPackageIds);
            for (const IAPTriggerTargetedContent& target : trigger.targetedContents) {
                AllAmong(asset.datas, trigger.name, "offer", target.contents);
                for (const ComparableValueInt& test : target.userStats) Stat(trigger.name, test.contentId);
            }
            for (const IAPTriggerCondition& test : trigger.conditions) {
                const bool ofStat = test.scope == IAPTriggerCondition::Scope::UserStat;
                // A condition's id names a stat in the UserStat scope and a currency in any other,
                // so a new scope would be looked up among the currencies until it gets a case
                // here.
                ofStat ? Stat(trigger.name, test.contentId) : Currency(trigger.name, test.contentId);
            }
        }
    }

    // Shared by wheels and box draws. Prize ids need to be unique within one game, and a broken
    // reward is reported under the prize's name rather than the game's.
    void GameOfChance(std::string_view name, const PriceConfig& cost, const auto& prizes) {
        Currency(name, cost.currencyId);
        audit_.UniqueIds(fmt::format("prizes of \"{}\"", name), prizes);
        for (const BaseGatchaItemDetail& prize : prizes) audit_.Rewards(prize.name, prize.reward);
    }

    void Check(const GatchaAsset& asset) {
        audit_.UniqueIds("wheels", asset.spins);
        for (const SpinDetail& spin : asset.spins) {
            GameOfChance(spin.name, spin.cost, spin.spinItems);
            for (const PointReward& step : spin.pointRewards) audit_.Rewards(spin.name, step.reward);
        }
        audit_.UniqueIds("box draws", asset.luckyBoxes);
        for (const LuckyBoxesDetail& draw : asset.luckyBoxes) GameOfChance(draw.name, draw.cost, draw.boxes);
    }

    void Check(const ArenaAsset& asset) {
        // An arena may leave out any of these three stats.
        for (const int id : {asset.leagueStatId, asset.requireStatId, asset.premiumStatId})
            audit_.OptionalStat("arena", id);
        for (const LeagueDetail& league : asset.leagues) audit_.Rewards(league.name, league.reward);
        // ToString provides the holder here, so a finding can be traced to its level.
        for (const BattlePassLevel& level : asset.levels) BothRewards(level.ToString(), level);
        BothRewards("finalLevel", asset.finalLevel);
    }

    void Check(const AchievementAsset& asset) {
        for (const AchievementDetail& achievement : asset.datas) {
            audit_.OptionalStat(achievement.name, achievement.require.statId);
            audit_.Rewards(achievement.name, achievement.reward);
        }
        for (const AchievementGroupDetail& group : asset.groups) {
            // A group's reward is optional and is read only when present.
            if (group.reward) audit_.Rewards(group.name, *group.reward);
        }
    }

    void Check(const OnlineRewardAsset& asset) {
        audit_.UniqueIds("steps", asset.onlineRewards);
        // Each step needs at least one bundle, which Bundles enforces.
        for (const OnlineRewardDetail& step : asset.onlineRewards) Bundles(step.name, step.rewards);
    }

    void Check(const StatProgressAsset& asset) {
        audit_.UniqueIds("groups", asset.groups);
        for (const StatProgressGroupDetail& group : asset.groups) {
            // The main stat is mandatory, while the four ids below may each be kNoId.
            Stat(group.name, group.statId);
            for (const int id :
                 {group.bufferedStatId, group.progressId, group.bufferedProgressId, group.premiumStatId}) {
                audit_.OptionalStat(group.name, id);
            }
            // Level ids are counted per group, so two groups may both have a level 1.
            audit_.UniqueIds(fmt::format("levels of \"{}\"", group.name), group.progresses);
            for (const ProgressDetail& level : group.progresses) {
                audit_.OptionalTemplate(level.customPrefab);
                Condition(level.name, level.unlockConditionId);
                AllAmong(UnlockContentAsset::Ins().unlockContents, level.name, "unlock content",
                         level.unlockContentIds);
                BothRewards(level.name, level);
            }
        }
    }

    void Check(const UnlockContentAsset& asset) {
        for (const UnlockConditionGroup& group : asset.groups) Stat(group.name, group.statId);
        for (const UnlockConditionDetail& condition : asset.datas) Stat(condition.name, condition.statId);
        audit_.UniqueIds("contents", asset.unlockContents);
        for (const UnlockContentDetail& content : asset.unlockContents) {
            Condition(content.name, content.conditionId);
            // Content of a type other than Item or Feature has its id left untested.
            if (content.type == UnlockContentType::Item) Item(content.name, content.contentId);
            if (content.type == UnlockContentType::Feature)
                Among(game_.features, content.name, "feature", content.contentId);
        }
    }

    void Check(const NavigationAsset& asset) {
        audit_.UniqueIds("navigations", asset.navigationDatas);
        for (const NavigationData& navigation : asset.navigationDatas) {
            for (const NavigationPath& path : navigation.paths)
                Among(game_.events, navigation.name, "game event", path.gameEventId);
        }
    }

    void Check(const LayerAsset& asset) {
        for (const LayerGroup& group : asset.groups) Stat(group.name, group.statId);
        for (const LayerDetail& layer : asset.datas) Check(layer);
    }

    // Follows what a layer overrides in other assets. Each block first looks up the record being
    // replaced and then tests the replacement, under the layer's name because that is where the
    // wrong entry has to be corrected.
    void Check(const LayerDetail& layer) {
        const std::string& name = layer.name;
        NoneOrAmong(LayerAsset::Ins().datas, name, "layer", layer.arenaLinkedLayer);
        for (const BattlePassLevelLayer& level : layer.battlePassLevels) BothRewards(name, level);
        for (const ChestLayer& chest : layer.chests) {
            Chest(name, chest.chestId);
            Contents(name, chest.content);
        }
        for (const OnlineRewardLayer& step : layer.onlineRewards) {
            Among(OnlineRewardAsset::Ins().onlineRewards, name, "online reward", step.onlineRewardId);
            Bundles(name, step.rewards);
        }
        for (const QuestGroupLayer& group : layer.questGroups) {
            Among(QuestAsset::Ins().groups, name, "quest group", group.groupId);
            for (const QuestLayer& quest : group.quests) {
                // The quest is searched among all quests, so this does not tell whether it belongs
                // to the group around it.
                Among(QuestAsset::Ins().datas, name, "quest", quest.questId);
                audit_.Rewards(name, quest.reward);
            }
        }
        for (const ShopLayer& shop : layer.shops) {
            Among(ShopAsset::Ins().groups, name, "shop", shop.shopId);
            for (const ShopItemDetail& entry : shop.shopItems) Check(entry);
        }
        for (const IAPPackageGroupLayer& group : layer.iapPackageGroups) {
            Among(IAPPackageAsset::Ins().groups, name, "offer group", group.groupId);
            // The linked layer is optional, like `arenaLinkedLayer` above.
            NoneOrAmong(LayerAsset::Ins().datas, name, "layer", group.iapLinkedLayer);
            for (const IAPPackageLayer& package : group.packages) {
                Among(IAPPackageAsset::Ins().datas, name, "offer", package.iapPackageId);
                // A layer that lists an offer must give it at least one bundle; an empty list does
                // not pass as "unchanged".
                Bundles(name, package.rewards);
            }
        }
    }

    ContentAudit& audit_;
    // Fetched when the audit object is built, hence before the first asset is visited.
    const GameDefinitionAsset& game_ = GameDefinitionAsset::Ins();
};

}  // namespace

void AuditDefinitions(ContentAudit& audit) {
    // Every asset is opened in this pass, and the value checks then turn to the same assets a
    // second time, so this order matters.
    ForEachDefinitionAsset(DefinitionsAudit(audit));
    AuditDefinitionValues(audit);
    // A sound that is not there plays as silence, so only the audit can tell.
    audit.About("sounds");
    // Each name goes through AudioClip::Of, so the clip tested is the one that its category and
    // name lead to.
    for (const auto& [category, name] : kGameSounds) audit.Sound(AudioClip::Of(category, name).name);
}

}  // namespace pelora

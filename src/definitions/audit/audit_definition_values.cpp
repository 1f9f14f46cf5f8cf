/*
 * Tests the values inside the definition assets, such as periods, weights, level numbers and
 * initial values, and reports what fails to a ContentAudit. ForEachDefinitionAsset hands each
 * asset to one ValuesAudit, whose call operator picks the Check overload for that type. The
 * overloads lean on a few shared helpers for timers, weights and stats. Nothing stops at a
 * failure: each expectation is passed on and the walk continues.
 */
#include <algorithm>
#include <array>

#include "definitions/all_assets.h"
#include "definitions/audit/content_audit.h"

namespace pelora {
namespace {

/// The server timers that belong to no record.
constexpr std::array kReservedTimerIds = {0, 1, 99'999'999};

/// Knows what the features take for granted about the values of each asset.
class ValuesAudit {
public:
    explicit ValuesAudit(ContentAudit& audit) : audit_(audit) {}

    template <class Asset>
    void operator()(const Asset& asset) {
        audit_.TurnTo<Asset>();
        // An asset type without a matching Check is skipped at compile time and without an error,
        // so a new overload takes effect only if its parameter really accepts that asset.
        if constexpr (requires { Check(asset); }) Check(asset);
    }

private:
    /// A record that is renewed, if `renewed`, by a server timer of its own id.
    void Timed(const BaseData& record, bool renewed, int period) {
        // Both expectations hold at once when `renewed` is false, so a record without a timer may
        // have a period of 0 or the id 1. With `renewed` true, either of these is reported.
        audit_.Expect(!renewed || period > 0, "\"{}\" needs a period above 0", record.name);
        audit_.Expect(!renewed || std::ranges::count(kReservedTimerIds, record.id) == 0,
                      "\"{}\" has an id that is kept for another timer", record.name);
    }

    // Expects a group and its stat to share one id, so that either can be found by the id of the
    // other.
    void NamedAfterItsStat(const StatGroup& group) {
        audit_.Expect(group.id == group.statId, "\"{}\" must have the id of its stat", group.name);
    }

    // Zero weights are accepted as long as one entry is above 0: 0, 0, 5 passes, while 0, 0 and
    // -1, 5 both fail. An empty list fails too, because any_of finds nothing in it.
    void Weights(std::string_view holder, const auto& entries) {
        const bool noneNegative = std::ranges::all_of(entries, [](const auto& each) { return each.weight >= 0; });
        const bool anyPositive = std::ranges::any_of(entries, [](const auto& each) { return each.weight > 0; });
        audit_.Expect(noneNegative && anyPositive, "the weights of \"{}\" allow no draw", holder);
    }

    // Compares the type that the initial value holds with the type the stat declares, and lets
    // `safe` be set on Int stats alone.
    void Stats(const BaseObjectDefinition& kind) {
        for (const StatDefinition& stat : kind.stats) {
            audit_.Expect(stat.initValue.Type() == stat.type, "\"{}\" starts with a value of another kind", stat.name);
            audit_.Expect(!stat.safe || stat.type == StatValueType::Int, "\"{}\" is safe but no Int", stat.name);
        }
    }

    // Goes by the columns of the kind rather than by the details of the item, so that a column the
    // item leaves out is reported.
    void Values(const ItemDetail& item, const ItemDefinition& kind) {
        const auto expect = [&](const BaseData& column, bool valid) {
            audit_.Expect(valid, "\"{}\" has no valid value for \"{}\"", item.name, column.name);
        };
        for (const auto& column : kind.stats) {
            // The lookup is tested first, so the type is read only from a stat that was found.
            expect(column, item.Stat(column) && item.Stat(column)->value.Type() == column.type);
        }
        for (const auto& column : kind.attributes) expect(column, item.Attr(column));
        for (const auto& column : kind.refs) expect(column, item.Reference(column));
        for (const auto& column : kind.assetRefs) expect(column, item.AssetReference(column));
        for (const auto& column : kind.enums) {
            const std::vector<std::string> allowed = FieldOf(column.Definition(), &EnumDefinition::stringList);
            // The chosen entry is matched by name: with "Red" and "Blue" allowed, "Green" is
            // counted 0 times and reported.
            expect(column, std::ranges::count(allowed, FieldOf(item.EnumDetail(column.id), &BaseData::name)) > 0);
        }
    }

    void Check(const GameDefinitionAsset& asset) {
        for (const auto& currency : asset.currencies) Timed(currency, currency.growOverTime, currency.growPeriod);
        for (const CurrencyExchange& rate : asset.currencyExchanges) {
            // Both sides must be positive: 100 for 1 passes, while 100 for 0 or 0 for 1 is
            // reported.
            audit_.Expect(rate.srcValue > 0 && rate.destValue > 0, "a rate of exchange needs values above 0");
        }
    }

    void Check(const UserPropertyAsset& asset) {
        const UserPropertyDefinition& properties = asset.properties;
        Stats(properties);
        for (const char* name : {properties.kUserId, properties.kName, properties.kLanguage}) {
            audit_.Expect(properties.FindAttribute(name), "there is no attribute \"{}\"", name);
        }
        // The attribute is looked up again because the loop above reports a missing one but does
        // not stop. Without this guard the next line would read through a null pointer.
        if (const AttributeDefinition* language = properties.FindAttribute(properties.kLanguage)) {
            const std::string& code = language->initValue.AsString();
            audit_.Expect(FindBy(GlobalConfig::Ins().languages, &Language::code, code),
                          "the first language, \"{}\", is not among those offered", code);
        }
    }

    void Check(const ItemAsset& asset) {
        for (const ItemDefinition& kind : asset.definitions) {
            Stats(kind);
            // Items are fetched by kind, so each is measured against the columns of its own kind.
            for (const ItemDetail* item : asset.FindByDefinition(&kind)) Values(*item, kind);
        }
        for (const RandomDetail& table : asset.itemRandoms) Weights(table.name, table.randoms);
    }

    void Check(const QuestAsset& asset) {
        for (const QuestGroupDetail& group : asset.groups) {
            const QuestRefreshConfig& refresh = group.refreshConfig;
            // A group with another refresh type counts as not renewed, and its period is then not
            // looked at.
            Timed(group, refresh.type == QuestRefeshType::OnTime, refresh.period.duration);
        }
    }

    void Check(const ShopAsset& asset) {
        for (const ShopDetail& shop : asset.groups) Timed(shop, shop.refreshConfig.enabled, shop.refreshConfig.period);
    }

    void Check(const IAPPackageAsset& asset) {
        for (const IAPPackageGroup& group : asset.groups) {
            Timed(group, group.refreshConfig.enabled, group.refreshConfig.period.duration);
        }
        for (const IAPPackage& package : asset.datas) {
            // Fails only for an offer that is not free, is promoted and has an empty promotion
            // product id; changing any one of the three makes it pass.
            audit_.Expect(package.free || !package.promotedOnActive || !package.promotionProductId.empty(),
                          "\"{}\" is promoted without a product for it", package.name);
        }
    }

    void Check(const GatchaAsset& asset) {
        for (const SpinDetail& wheel : asset.spins) Weights(wheel.name, wheel.spinItems);
        for (const LuckyBoxesDetail& draw : asset.luckyBoxes) Weights(draw.name, draw.boxes);
    }

    // Without levels there is nothing to count, and the final level is not tested either.
    void Check(const ArenaAsset& asset) {
        if (asset.levels.empty()) return;
        int next = 1;
        // `next` moves on with each comparison and ends one past the last level. Levels 1, 2, 3
        // leave it at 4, which MaxLevel must then equal. Levels 1, 3 stop the walk at the second
        // entry, since 3 is not 2.
        const bool counted = std::ranges::all_of(asset.levels, [&](const auto& each) { return each.level == next++; });
        audit_.Expect(counted && asset.MaxLevel() == next, "the levels must count from 1 to the final one");
    }

    void Check(const StatProgressAsset& asset) {
        for (const StatProgressGroupDetail& group : asset.groups) {
            NamedAfterItsStat(group);
            const auto isMember = [&](const ProgressDetail& level) { return level.groupId == group.id; };
            audit_.Expect(std::ranges::all_of(group.progresses, isMember), "the levels of \"{}\" must name their group",
                          group.name);
            // Points that count within each level may well ask for less than the level before.
            const bool totals = group.type == StatProgressType::Active || group.accumulatable;
            // Equal neighbours are in order for is_sorted, so 10, 10, 20 passes and 10, 5 fails. A
            // group whose requirements are not totals skips the test.
            audit_.Expect(!totals || std::ranges::is_sorted(group.progresses, {}, &ProgressDetail::requireValue),
                          "the levels of \"{}\" must be in ascending order", group.name);
        }
    }

    void Check(const UnlockContentAsset& asset) {
        for (const UnlockConditionGroup& group : asset.groups) NamedAfterItsStat(group);
    }

    void Check(const LayerAsset& asset) {
        for (const LayerGroup& group : asset.groups) NamedAfterItsStat(group);
    }

    ContentAudit& audit_;
};

}  // namespace

void AuditDefinitionValues(ContentAudit& audit) {
    // The temporary serves the whole walk, and its findings go to the caller's `audit` through the
    // reference it keeps.
    ForEachDefinitionAsset(ValuesAudit(audit));
}

}  // namespace pelora

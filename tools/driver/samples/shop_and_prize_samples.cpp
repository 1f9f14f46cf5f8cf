/*
 * Opens the shop and achievement popups on a group from the content, and builds a screen of
 * buttons that lead to the features. Two templates work on any asset that has a list of groups:
 * one picks the first id, the other makes a button for each group. The same group id goes to the
 * button's handler and to its badge, so both speak of the same group.
 */
#include "driver/samples/shop_and_prize_samples.h"

#include "definitions/features/achievement_asset.h"
#include "definitions/features/iap_package_asset.h"
#include "driver/samples/showroom.h"
#include "progression/achievements/views/achievements_layout.h"
#include "progression/badges/badge_layout.h"
#include "progression/gacha/views/gacha_layout.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/online_rewards/views/online_rewards_layout.h"
#include "progression/quests/views/quests_layout.h"
#include "progression/shops/views/shops_layout.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

// Takes the first group in the content's own order. An asset without groups gives kNoId, which the
// openers pass on as it is.
template <class Asset>
int FirstGroup() {
    const auto& groups = Asset::Ins().groups;
    return groups.empty() ? kNoId : groups.front().id;
}

/// A button for each group of an asset, named after its id ("open5100"), with the group's badge.
template <class Asset>
void AddButtons(Node& parent, const char* icon, NotifyType badge, void (*open)(int)) {
    for (const auto& group : Asset::Ins().groups) {
        const auto button = PictureButton(Box(parent), fmt::format("open{}", group.id), Sprite(icon), group.name);
        // Copies the id alone, so the handler does not hold on to the asset's list.
        button->onClick.Add(*button, [open, id = group.id] { open(id); });
        NotifyBadge(*button.body, badge, group.id);
    }
}

void BuildFeatureButtonsSample(Node& root) {
    Surface(root, "scenes/shop");
    const auto panel = Column(root, 40).Backed("ui/panel").Pad(64);
    CoinCounter(panel);
    const auto grid = Tiles(panel, 3, {250, 230});
    GatchaButton(Box(grid));
    OnlineRewardButton(Box(grid));
    // A lambda without captures converts to the plain function pointer that AddButtons takes, and
    // it drops whatever the show function returns. One that captured something would not compile
    // here.
    AddButtons<ShopAsset>(grid, "icons/shop", NotifyType::Shop, [](int id) { ShowCurrencyShop(id); });
    AddButtons<AchievementAsset>(grid, "icons/trophy", NotifyType::Achievement, [](int id) { ShowAchievements(id); });
    AddButtons<QuestAsset>(grid, "icons/tasks", NotifyType::QuestGroup, [](int id) { ShowQuestGroup(id); });
    AddButtons<IAPPackageAsset>(grid, "icons/offer", NotifyType::IAP, [](int id) { ShowOfferGroup(id); });
}

}  // namespace

void AddShopAndPrizeSamples() {
    // The first group is read when the popup is opened, so registration does not touch the asset.
    Showroom::Ins().SetOpener(kCurrencyShopPopup, [] { ShowCurrencyShop(FirstGroup<ShopAsset>()); });
    Showroom::Ins().SetOpener(kAchievementsPopup, [] { ShowAchievements(FirstGroup<AchievementAsset>()); });
    Templates::Ins().Add(TemplateKind::Screen, "FeatureButtonsSample", BuildFeatureButtonsSample);
}

}  // namespace pelora

/*
 * Fills the columns of the sample's pages with working widgets and connects them to each other and
 * to the user data. Helpers build one group of widgets each under the parent they are given, and
 * the four public functions string the groups together. Listeners run long after the function that
 * added them has returned, so they capture nodes and components by reference and labels or plain
 * values by copy, but not the local placement objects. The popup, toast, tooltip and drawer are
 * opened by name, so they have to be registered or built beforehand.
 */
#include "driver/samples/widget_sample_pages.h"

#include "definitions/game/user_property_asset.h"
#include "ui/bases/base_drawer.h"
#include "ui/collect/collecting_manager.h"
#include "ui/helpers/catmull_rom_spline.h"
#include "ui/helpers/open_hyper_link.h"
#include "ui/rewards/tooltip.h"
#include "ui/switches/switch_targets.h"
#include "ui/switches/ui_radio_button.h"
#include "ui/widgets.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora::widget_sample {
namespace {

using namespace theme;

const BaseObjectDefinition& Properties() {
    return UserPropertyAsset::Ins().properties;
}

int StatId(std::string_view name) {
    // The name has to be among the asset's stats, because the result of the search is dereferenced
    // straight away.
    return FindByName(Properties().stats, name)->id;
}

RewardObject Money(int currencyId, float amount) {
    CurrencyReward reward;
    reward.contentId = currencyId;
    // The reward takes a pair of numbers and both get the same value, so an amount of 20 is stored
    // as {20, 20}.
    reward.amount = {amount, amount};
    return reward;
}

RewardObject Hammers(int count) {
    StatReward reward;
    reward.contentId = StatId("BoosterHammer");
    reward.displayName = "Hammer";
    reward.value = count;
    return reward;
}

void OnTap(Button& button, std::function<void()> action) {
    button.onClick.Add(button, std::move(action));
}

void AddFlights(Node& column, Node& screen) {
    auto counters = Row(column, 60).Pad({30, 14, 14, 14});
    // The game's own screens take the coins.
    CoinFlight(screen, CurrencyCounter(counters, CurrencyDefinition::kCash).Width(260));
    const auto pies = StatCounter(counters, StatId("Pie"), "pie").Width(260);
    // The flight ends at the icon inside the counter, and the handler is also given the counter
    // itself as its stat display.
    Flight<CollectStatHandler, AnimDropConfig>(screen, pies.icon->GetNode())->uiUserStat = pies;
    Flight<CollectChestKeyHandler>(screen, Icon(counters, "chest"));
    Flight<CollectItemHandler>(screen, Icon(counters, "gift"));

    // Makes a listener that holds its own copy of the request, since the argument is gone by the
    // time of the tap. The key and item buttons use it and only post a request, while the cash and
    // pie buttons change the user data itself.
    const auto ask = [](CollectRequest request) { return [=] { CollectingManager::Ins().AddRequest(request); }; };
    auto buttons = Row(column, 16);
    OnTap(IconButton(buttons, "cashBtn", "cash", "617").Size(260, 120),
          [] { UserCurrency::Get(CurrencyDefinition::kCash)->AddValue(617); });
    OnTap(IconButton(buttons, "pieBtn", "pie", "7").Size(200, 120), [] { UserData::AddStat("Pie", 7); });
    OnTap(IconButton(buttons, "keyBtn", "key", "3").Size(200, 120), ask({CollectType::ChestKey, 3, "icons/key"}));
    OnTap(IconButton(buttons, "itemBtn", "heart", "5").Size(200, 120), ask(CollectItem(0, 5, "icons/heart")));
}

void AddRewardTrack(Node& column) {
    auto track = Row(column, 40).Pad({0, 16, 0, 0});
    for (int step = 0; step < 3; ++step) {
        UIProgressReward& node = RewardNode(track);
        // The steps show three states. Step 0 holds 50 coins and is claimed, step 1 holds 100 and
        // can be claimed, and step 2 holds 150 and is still locked.
        node.SetReward(RewardDetail(std::vector{Money(CurrencyDefinition::kCoin, 50.0f * (step + 1))}));
        node.SetClaimed(step == 0);
        node.SetCanClaim(step == 1);
        node.SetUnlocked(step < 2);
        // A claim moves only this node from claimable to claimed. The listener credits no coins
        // and leaves the next step locked.
        node.onClaimClicked.Add(node, [&node] {
            node.SetCanClaim(false);
            node.SetClaimed(true);
        });
    }
}

void AddRadioGroup(Node& column) {
    auto group = Row(column, 16);
    // The group sits on the row, and the buttons that belong together are its children.
    group.Add<UISwitcherGroup>();
    for (const std::string size : {"Small", "Medium", "Large"}) {
        const auto button = TextButton(group, size, size, Flavor::Cream).Size(280, 110);
        // The image target sits on the button's face, and the switcher on the button drives it.
        // The off picture is the cream one, in line with the flavor the button is built with.
        auto& face = button.face->GetNode().Add<UISwitchImageTarget>();
        face.on = "ui/button_gold";
        face.off = "ui/button_cream";
        button.Add<UISwitcherButton>().targets = {face};
    }
}

void AddLever(Node& parent) {
    const auto lever = PlainButton(parent, "leverBtn").Size(300, 88);
    auto& tint = Slab(*lever.body, kLatte, 44).Add<UISwitchColorTarget>();
    tint.on = kStrawberry;
    tint.off = kLatte;
    auto& text = Title(*lever.body, "Cold", 40).Add<UISwitchTextTarget>();
    text.on = "Hot";
    text.off = "Cold";
    auto& slide = lever.Add<TransformSwitchTarget>();
    // The two boxes of size 0 only mark where the knob rests, at 110 when on and at -110 when off.
    // The knob, the text and the tint are all built in their off state, so the lever looks right
    // before it is first switched.
    slide.ActiveNode = Box(*lever.body).Size(0).At(110, 0);
    slide.NotActiveNode = Box(*lever.body).Size(0).At(-110, 0);
    slide.target = Picture(*lever.body, "ui/knob", 100).At(-110, 0);
    lever.Add<UISwitcherButton>().targets = {tint, text, slide};
}

void AddBars(Node& column) {
    UIProgress& count = CountBar(column, {860, 56});
    UIProgressBar& percent = PercentBar(column, {860, 56}, Flavor::Gold);
    auto track = Bar(column, {860, 56});
    auto& slide = track.Add<OptimizedProgressTargetImage>();
    slide.slideImage = Surface(track, "ui/bar_blue").Size(0).Inside(kLeft, 5, 1);
    // The fill is never meant to be shorter than it is wide, 44 units. Its longest is the bar's
    // 860 less 5 at either end, which makes 850.
    slide.width = slide.minLength = 44;
    slide.maxLength = 850;
    auto& indicator = track.Add<ProgressIndicator>();
    indicator.targets = {slide};

    // The counter lives inside the lambda and goes round from 1 to 10: 2 becomes 3, and 10 becomes
    // 1. count, percent and indicator are references to components, so the lambda can be used
    // after this function has returned; a local such as track could not be captured this way.
    auto bake = [&, baked = 2]() mutable {
        baked = baked % 10 + 1;
        count.SetProgress(baked, 10, 0.3f);
        percent.SetPercent(baked / 10.0f, 0.3f);
        indicator.SetProgress(baked / 10.0f);
    };
    // Brings all three bars to 3 of 10. The button below copies the lambda after this call, so the
    // first tap goes on to 4, and from then on that copy keeps the count.
    bake();

    auto row = Row(column, 48);
    const auto countdown = CountdownPill(row);
    countdown->OnEndCountdown.Add(*countdown, [label = countdown.label] { label->SetText("Ready"); });
    // countdown is a local, so the component behind it is captured instead. The lambda has to be
    // mutable because calling bake changes the counter in its copy.
    OnTap(TextButton(row, "bakeBtn", "Bake", Flavor::Gold).Size(280, 110), [bake, &timer = *countdown]() mutable {
        bake();
        timer.StartWithDuration(5);
    });
}

/// Its steps are places in the world, so it waits until its page has slid in.
class PatientFollower final : public CatmullRomSplineController {
public:
    // Starts the wait anew each time the follower is enabled. A spline has to be found among the
    // parents, as the result is dereferenced; AddMotion puts it on the stage that holds the
    // follower.
    void OnEnable() override {
        DelayedCall(WhileEnabled(), 0.6, [this] { SetCatmullRomSpline(*GetNode().FindInParents<CatmullRomSpline>()); });
    }
};

template <class Toggle>
void AddSetting(Node& row, std::string_view icon) {
    // The icon's name also names the button, so "music" gives "musicBtn". The template argument
    // decides which setting the switch works on.
    auto setting = Column(row, 8);
    Icon(setting, icon, 72);
    SettingSwitch<Toggle>(setting, fmt::format("{}Btn", icon));
}

}  // namespace

void AddRewards(Node& column, Node& screen) {
    AddFlights(column, screen);

    // There is one such hook on the shared Tooltip, so building this page again replaces the
    // earlier one. The joined text is a std::string, which is the type that SampleTooltip casts
    // its first parameter to.
    Tooltip::Ins().requestCurrencyTooltip = {
        column, [](Node& target, const CurrencyDefinition& currency) {
            BaseTooltip::ShowWithParams(kTooltip, target, {currency.name + " buys boosters and better donuts."});
        }};
    RewardRow(column, {.size = 200, .backing = "ui/card", .named = true, .info = true, .spacing = 130})
        .Pad({0, 20, 0, 0})
        ->SetData({Money(CurrencyDefinition::kCoin, 1500), Hammers(2), Money(CurrencyDefinition::kCash, 20)});
    AddRewardTrack(column);

    ConsumedRewards granted;
    for (const char* icon : {"coin", "heart", "key", "star", "pie"}) {
        granted.list.push_back(std::make_shared<ConsumedReward>(icon, Sprite(fmt::format("icons/{}", icon)), 12));
    }
    // Five rewards in three columns make one row of three and one of two.
    ConsumedRewardRow(column, {.size = 140, .columns = 3})->SetData(granted);
}

void AddControls(Node& column) {
    auto settings = Row(column, 70);
    AddSetting<UIMusicToggle>(settings, "music");
    AddSetting<UISoundToggle>(settings, "sound");
    AddSetting<UIHapticToggle>(settings, "vibration");

    auto switches = Row(column, 40);
    Switch(switches, "switchBtn");
    AddLever(switches);
    auto& glaze = TextButton(switches, "glazeBtn", "Glaze", Flavor::Strawberry).Size(280, 110).Add<UIRadioButton>();
    glaze.nodes = {{"Cocoa", 1}, {"Vanilla", 2}, {"Mint", 3}};
    // This is one of the values listed above and not a position counted from 0, so the button
    // starts at "Vanilla".
    glaze.defaultValue = 2;
    AddRadioGroup(column);
    AddBars(column);

    auto openers = Row(column, 16);
    OnTap(TextButton(openers, "toastBtn", "Toast", Flavor::Blue).Size(280, 110), [] { BaseToast::Show(kToast); });
    OnTap(TextButton(openers, "drawerBtn", "Drawer", Flavor::Blue).Size(280, 110), [] { BaseDrawer::Open(kDrawer); });
    OnTap(TextButton(openers, "popupBtn", "Language", Flavor::Blue).Size(280, 110), [] { BasePopup::Show(kPopup); });
}

void AddProfile(Node& column) {
    UITab& tabs = TabbedWell(column).Size(900, 440);
    auto about = Column(WellPage(tabs, "About", "About"), 10);
    auto language = Heading(about, {});
    // The heading is built empty and handed to this component as its target. The attribute is
    // looked up by name and has to exist in the asset, since the result is dereferenced.
    auto& attribute = language.Add<UIUserAttribute>();
    attribute.target = language;
    attribute.attribute = FindByName(Properties().attributes, UserPropertyDefinition::kLanguage)->id;
    auto code = Caption(about, {});
    code.Add<UIProfileID>().profileId = code;
    VersionText(about);
    Text(about, "Read the <link=https://example.com/recipes><color=#FF6F9C>recipes</color></link>")
        .Add<OpenHyperLink>();

    auto features = Row(WellPage(tabs, "Unlocks", "Unlocks"), 60);
    UnlockContentDetail arena;
    arena.type = UnlockContentType::Feature;
    arena.contentId = FeatureConfig::kArena;
    UnlockContentRow(features, {.named = true})->SetData({&arena});
    auto entry = Column(features, 8);
    // The component sits on the row, while the lock and the button it is given are in the column
    // inside that row.
    auto& feature = features.Add<UIFeatureInfo>();
    feature.featureId = FeatureConfig::kArena;
    feature.lockNode = Icon(entry, "lock", 64);
    feature.buttons = {TextButton(entry, "arenaBtn", "Enter").Size(280, 110)};
    auto& condition = entry.Add<UIUnlockInfo>();
    condition.target = Caption(entry, {});
    condition.SetUnlockId(kNoId);

    auto& rating = column.Add<UIRating>();
    // The component is given its stars here and its button further down, because the button is
    // built below the stars.
    rating.stars = RatingStars(column).stars;
    auto buttons = Row(column);
    const auto rate = TextButton(buttons, "rateBtn", "Rate").Size(360, 120);
    rating.ratingButton = rate;
    // The answer appears on the button itself: a rating of 4 turns "Rate" into "Rated 4".
    rating.onRated.Add(rating, [label = rate.label](int stars) { label->SetText(fmt::format("Rated {}", stars)); });
    IconButton(buttons, "linkBtn", "share", "Website").Size(360, 120).Add<UIOpenLinkButton>().link = {
        "https://example.com"};
}

void AddMotion(Node& column) {
    auto stage = Well(column).Size(900, 360);
    // The points are listed in the order in which they lie around a diamond, so that a path
    // through them in this order does not cross itself. The follower is placed at -320, 0, on the
    // first of them.
    for (const Vec2& corner : {Vec2{-320, 0}, Vec2{0, 110}, Vec2{320, 0}, Vec2{0, -110}}) {
        Icon(stage, "star", 48).At(corner.x, corner.y).Add<Point>();
    }
    stage.Add<CatmullRomSpline>();
    auto& follower = Icon(stage, "pie").At(-320, 0).Add<PatientFollower>();
    follower.speed = 4000;
    follower.smoothTime = 0.03f;
}

}  // namespace pelora::widget_sample

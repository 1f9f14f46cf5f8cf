/*
 * Builds the nodes of the ladder popup and of the round button that opens it, and hands their
 * parts to the views, which fill, show and hide them. A click on a rung reaches
 * UserOnlineReward::ClaimReward by way of the controller's event, while the round button either
 * claims or opens the popup.
 */
#include "progression/online_rewards/views/online_rewards_layout.h"

#include "definitions/game/game_sounds.h"
#include "engine/audio/audio.h"
#include "progression/feature_layout.h"
#include "progression/online_rewards/user_online_reward.h"
#include "progression/online_rewards/views/ui_online_reward.h"
#include "ui/theme/localized.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr Vec2 kRungSize{260, 370};

class LadderButton : public UIOnlineRewardButton {
public:
    // The base calls this for a click that does not claim: while time remains, and on the day's
    // first due reward.
    void HandleOnClick() override { BasePopup::Show(kOnlineRewardsPopup); }
};

/// The foot of a card shows one thing at a time, each covering the one before: a lock, the button, the countdown.
void BuildRung(Node& root) {
    auto& cell = root.Add<UIOnlineReward>();
    Card(root);
    Icon(root, "lock", 72).At(kBottom, 0, 76);

    Node& current = Surface(root, "ui/card_gold").Named("Current").Hidden();
    cell.highlightNode = current;
    cell.button = TextButton(current, "claimButton", "Claim").Size(216, 88).At(kBottom, 0, 76);
    // In the same place as the button and slightly larger, 224 by 92 over 216 by 88, to cover it
    // while the wait runs. Both are children of Current, and so are seen only on a highlighted
    // rung.
    const auto wait = Surface(current, "ui/pill").Named("Countdown").Size(224, 92).At(kBottom, 0, 76);
    wait.Add<TickInterval>();
    cell.countDownTime = wait.Add<UICountDownTime>();
    cell.countDownTime->timeText = Heading(wait, {}, 48).Fill({20, 6, 20, 6});

    cell.receivedNode = Surface(root, "ui/row_done").Named("Received").Hidden();
    Icon(*cell.receivedNode, "check_green", 88).At(kBottom, 0, 76);

    cell.minuteText = Localized(Heading(root, {}, 44).Size(220, 56).Inside(kTop, 0, 18), "TXT_MINUTES");
    cell.reward = RewardTile(root, {.size = 170}).At(0, 24);
}

void BuildOnlineRewardsPopup(Node& root) {
    const auto panel = FeaturePopup(root, "Playtime Treats", Flavor::Strawberry);
    Text(panel, "Keep baking, and a treat comes out of the oven every few minutes.").Width(700);

    const auto grid = Tiles(panel, 3, kRungSize);
    Instantiate({"OnlineRewardRung", BuildRung}, grid).SetActive(false);
    auto& ladder = grid.Add<UIOnlineRewardController>();
    // The clicked cell is not needed: ClaimReward finds the current rung itself and checks its
    // wait again.
    ladder.OnOnlineRewardClicked.Add(ladder, [](UIOnlineReward&) {
        Audio::Ins().Play("Sfx", SFXDefine::kRewardClaim);
        UserOnlineReward::Ins().ClaimReward();
    });

    const auto footer = Row(panel, 48);
    Heading(footer, "New treats in", 44);
    ladder.refreshTime = CountdownPill(footer);
}

}  // namespace

Placed<UIOnlineRewardButton> theme::OnlineRewardButton(Node& parent) {
    const auto button = PlainButton(parent, "onlineRewardBtn").Size(190);
    Node& body = *button.body;
    UIOnlineRewardButton& view = button.Add<LadderButton>();
    // Not optional, as OnCreate uses this handle unchecked.
    view.button = button;

    Picture(body, "ui/round_cream", 190);
    view.highlightNode = Picture(body, "ui/round_gold", 190).Named("Due").Hidden();
    view.reward = RewardTile(body, {.size = 130}).At(0, 8);
    // A child of the gold picture, so that it comes and goes with it. The countdown has the same
    // offset on the body, and ShowDue shows one of the two at a time.
    Title(*view.highlightNode, "Claim", 44).At(kBottom, 0, -8);
    view.countDownTime = CountdownOn(Title(body, {}, 44).Width(220).At(kBottom, 0, -8));
    return Place(view);
}

void RegisterOnlineRewardTemplates() {
    // The name must be the one that LadderButton opens.
    Templates::Ins().Add(TemplateKind::Popup, kOnlineRewardsPopup, BuildOnlineRewardsPopup);
}

}  // namespace pelora

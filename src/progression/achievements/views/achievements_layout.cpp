/*
 * Builds the achievements popup and its row in code, and registers the popup as a template under
 * its name. `ShowAchievements` passes on the group's id, and `SetGroup` fits the title, the list's
 * height and the view to that group. The rows themselves are filled by `UIAchievementGroup`.
 */
#include "progression/achievements/views/achievements_layout.h"

#include <algorithm>

#include "definitions/game/game_sounds.h"
#include "engine/audio/audio.h"
#include "progression/achievements/user_achievement.h"
#include "progression/achievements/views/ui_achievement.h"
#include "progression/feature_layout.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr float kRowHeight = 220;
constexpr float kRowSpacing = 12;

void BuildAchievementCell(Node& root) {
    auto& cell = Place(root).Size(kFeatureWidth, kRowHeight).Add<UIAchievement>();
    ListRow(root);
    const auto plinth = Well(root).Size(156).Inside(kLeft, 22, 6);
    cell.icon = Icon(plinth, "trophy", 116);

    cell.titleText = Heading(root, {}, 46).Size(372, 56).Align(kLeft).Inside(kTopLeft, 196, 20);
    cell.descriptionText = Caption(root, {}).Size(372, 46).Align(kLeft).Inside(kTopLeft, 196, 76);
    cell.progress = CountBar(root, {366, 52}, Flavor::Gold).Inside(kBottomLeft, 196, 38);
    cell.rewardContainer = RewardRow(root, {.size = 88, .spacing = 14}).At(kTopRight, -130, -56);

    const auto claim = TextButton(root, "claimButton", "Claim").Size(210, 88).At(kRight, -130, -42);
    cell.claimButton = claim;
    // The button's own label doubles as the claimed text, so "Claim" turns into "Claimed" once the
    // reward is taken.
    cell.claimedText = claim.label;
    claim->onClick.Add(&cell, &UIAchievement::Claim);
    claim->onClick.Add(cell, [] { Audio::Ins().Play("Sfx", SFXDefine::kRewardClaim); });
}

/// Names the popup after the group that it is given, and makes it as high as the group's list.
class AchievementsPopup : public GroupPopup<AchievementAsset, AchievementGroupDetail> {
public:
    void SetGroup(const AchievementGroupDetail& group) override {
        // The view reads this id just once, in its `OnCreate`, so it has to be set before that
        // runs.
        view->groupId = group.id;
        title->SetText(group.name);
        // Three achievements make 3 * (220 + 12) = 696 high. Ten are held to 5.4 rows, about 1253,
        // and the rest are reached by scrolling.
        const float rows = std::min<float>(UserAchievement::Ins().FindByGroup(group.id).size(), 5.4f);
        // An empty group keeps the height it was built with and leaves the `allDone` message
        // showing.
        if (rows == 0) return;
        Place(*list).Height(rows * (kRowHeight + kRowSpacing));
        allDone->SetActive(false);
    }

    Handle<UIAchievementGroup> view;
    Handle<Node> list;
    Handle<Node> allDone;
};

void BuildAchievementsPopup(Node& root) {
    const auto panel = FeaturePopup<AchievementsPopup>(root, "Achievements", Flavor::Blue);
    auto& popup = root.Require<AchievementsPopup>();

    const auto list = ScrollArea(panel, kRowSpacing).Size(kFeatureWidth, 400);
    popup.list = list;
    // This one cell is the pattern that the view copies for further rows, so it must be in the
    // content before the view's `OnCreate` looks for it.
    Instantiate({"AchievementCell", BuildAchievementCell}, *list->content);
    popup.view = list->content->Add<UIAchievementGroup>();

    popup.allDone = Column(list).At(kCenter);
    Icon(*popup.allDone, "trophy", 220);
    Text(*popup.allDone, "Nothing left to earn here.");
}

}  // namespace

void ShowAchievements(AchievementGroupId groupId) {
    BasePopup::ShowWithParams(kAchievementsPopup, {static_cast<int>(groupId)});
}

void RegisterAchievementTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kAchievementsPopup, BuildAchievementsPopup);
}

}  // namespace pelora

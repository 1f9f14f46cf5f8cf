/*
 * Builds the quest popup, its cells and milestones, and the progress drawer in code, and hands the
 * parts to the components that fill them. The popup is registered as a template under a name and
 * built from there, while the drawer is added straight to a scene. SetGroup then gives the built
 * popup its group, and UIQuestGroup does the rest from the group's id.
 */
#include "progression/quests/views/quests_layout.h"

#include <cmath>

#include "definitions/game/game_sounds.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/screens/view.h"
#include "progression/feature_layout.h"
#include "progression/milestones/milestones_layout.h"
#include "progression/quests/views/quest_progress_drawer.h"
#include "progression/quests/views/ui_quest_group.h"
#include "ui/progress/progress_layout.h"
#include "ui/rewards/rewards_layout.h"
#include "ui/theme/localized.h"
#include "ui/theme/theme.h"

namespace pelora {

using namespace theme;

namespace {

void BuildQuestCell(Node& root) {
    DressQuestCell(root.Add<UIQuest>());
}

void BuildMilestone(Node& root) {
    auto& marker = root.Add<UIQuestPointReward>();
    DressMilestone(marker);
    // Comes on top of the OnClick that the marker binds itself in OnCreate; without this line a
    // press would not call ClaimReward.
    marker.button->onClick.Add(&marker, &UIQuestPointReward::ClaimReward);
}

void BuildPointIcon(Node& root) {
    // The icon is only a picture, so it must not catch presses meant for what lies beneath.
    Place(root).Size(104).Add<Image>(Sprite("icons/star")).raycastTarget = false;
}

void AddPointBar(Node& parent, UIQuestGroup& view) {
    // Starts hidden, and SetGroup shows it only for a group that has milestones.
    const auto well = Well(parent).Named("Points").Size(kFeatureWidth, 210).Hidden();
    auto& points = well.Add<UIQuestPointProgress>();
    DressMilestoneBar(points, {"QuestMilestone", BuildMilestone});

    view.pointProgress = points;
    // Made from a template because FlyPoint takes copies of this very node from the pool.
    view.pointImage = Place(Instantiate({"QuestPoint", BuildPointIcon}, well).Require<Image>()).At(kLeft, 88, 20);
    view.pointSfx = SoundEffect(well, SFXDefine::kCoinImpact);
}

/// Names the popup after the group that it is given, and shows the point bar if that has milestones.
class QuestGroupPopup : public GroupPopup<QuestAsset, QuestGroupDetail> {
    void SetGroup(const QuestGroupDetail& group) override {
        auto& view = GetNode().Require<UIQuestGroup>();
        // UIQuestGroup reads the id in OnEnable and follows nothing while it is kNoId, so the id
        // has to be there by then.
        view.groupId = group.id;
        view.pointProgress->GetNode().SetActive(!group.pointRewards.empty());
        // A group without an icon of its own keeps the star from BuildPointIcon. The flying icons
        // take their sprite from here too.
        if (group.pointIcon) view.pointImage->sprite = group.pointIcon;
        title->SetText(group.name);
    }
};

void BuildQuestGroupPopup(Node& root) {
    const auto panel = FeaturePopup<QuestGroupPopup>(root, "Quests");

    // SetGroup looks for this component on the popup's own node, so it goes on the root and not on
    // the panel.
    auto& view = root.Add<UIQuestGroup>();
    view.statusSorting = true;
    view.refeshTimeText = CountdownPill(panel).Width(380).Hidden();
    AddPointBar(panel, view);
    view.questContainer = ScrollArea(panel, 12).Size(kFeatureWidth, 1050)->content;
    // Gives the container a cell to start from, inactive so that it does not show as an empty row.
    Instantiate({"QuestCell", BuildQuestCell}, *view.questContainer).SetActive(false);
}

}  // namespace

void DressQuestCell(UIQuest& cell) {
    Node& root = Place(cell).Size(kFeatureWidth, 220);
    ListRow(root);
    cell.claimedNode = Surface(root, "ui/row_done").Named("Claimed").Hidden();
    Icon(*cell.claimedNode, "check_green", 96).At(kRight, -130, -32);

    // The rows are stacked by hand: the name starts at 18 and is 56 high, so the description
    // starts at 74. A change of one height has to move what follows.
    cell.nameText = Localized(Heading(root, {}, 46).Size(410, 56).Align(kLeft).Inside(kTopLeft, 32, 18));
    cell.descriptionText = Localized(Caption(root, {}).Size(520, 46).Align(kLeft).Inside(kTopLeft, 32, 74));
    cell.progress = CountBar(root, {520, 52}).Inside(kBottomLeft, 32, 38);
    const auto points = Heading(root, {}, 38).Size(56, 48).Align(kLeft).At(kTopLeft, 530, -46);
    Icon(points, "star", 48).At(kLeft, -28, 2);
    cell.pointRewardText = points;
    cell.rewardsContainer = RewardRow(root, {.size = 88, .spacing = 14}).At(kTopRight, -130, -56);

    cell.claimButton = TextButton(root, "claimButton", "Claim").Size(210, 88).At(kRight, -130, -42);
    cell.hideClaimButtonWhenClaimed = true;
    cell.inProgressNode = Box(root, "InProgress");
    // Go has the size and place of Claim. UIQuest hides this box once the quest can be claimed,
    // which clears the spot for Claim.
    cell.navigationButton =
        TextButton(*cell.inProgressNode, "goButton", "Go", Flavor::Blue).Size(210, 88).At(kRight, -130, -42);
}

void AddQuestProgressDrawer(Node& scene) {
    Node& canvas = scene.AddChild("Drawers");
    // One above the popups' order, so that progress shows over an open popup.
    canvas.Add<Canvas>(Popups::kCanvasOrder + 1);

    // Open() finds the drawer by this name, so the node must carry it.
    Node& root = canvas.AddChild(QuestProgressDrawer::kDrawerName);
    const auto notice = NoticeLook(root).Size(820, 210).Inside(kTop, 0, 24);
    notice.icon->sprite = Sprite("icons/tasks");
    root.Add<Drawer>();
    // Lets presses through to the screen below while the drawer is out.
    root.Add<CanvasGroup>().blocksRaycasts = false;

    auto& drawer = root.Add<QuestProgressDrawer>();
    drawer.titleText = Localized(Place(*notice.title).Fill({156, 16, 36, 138}));
    drawer.descriptionText = Localized(Place(*notice.description).Fill({156, 70, 36, 92}));
    const auto bar = IndicatorBar(root, {620, 48}).Inside(kBottomLeft, 156, 34);
    drawer.progressor = bar;
    bar->onProgressChanged.Add(root, [&progressor = *bar, label = bar.label](float) {
        // The bar passes through fractions on its way, so both numbers are rounded: 3.4 of 10
        // reads "3 / 10".
        label->SetText(fmt::format("{} / {}", std::lround(progressor.Value()), std::lround(progressor.Max())));
    });
}

void ShowQuestGroup(QuestGroupId groupId) {
    BasePopup::ShowWithParams(kQuestGroupPopup, {static_cast<int>(groupId)});
}

// Has to run before ShowQuestGroup, which asks for the popup by this name.
void RegisterQuestTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kQuestGroupPopup, BuildQuestGroupPopup);
}

}  // namespace pelora

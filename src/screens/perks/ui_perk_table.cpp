/*
 * Runs the choice between the perk tickets of a popup. The table decides from the level how many
 * tickets show and whether a fixed perk replaces the reels, and the tickets refresh themselves as
 * the level changes. Selecting a ticket first deselects the others, then copies what its reel drew
 * into the ticket and fades in the claim button; a second tap undoes the selection and fades the
 * button out.
 */
#include "screens/perks/ui_perk_table.h"

#include "board/game_manager.h"
#include "engine/graphics/visual_tweens.h"
#include "screens/perks/perk_levels.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr int kTwoPerksLevel = 6;
constexpr int kThreePerksLevel = 10;
constexpr double kClaimFadeIn = 0.15;
constexpr double kClaimFadeOut = 0.1;

}  // namespace

void UIPerkItem::OnCreate() {
    button->onClick.Add(this, &UIPerkItem::SelectItem);
}

void UIPerkItem::OnEnable() {
    Selected = false;
    FollowLevel(this, &UIPerkItem::CheckCurrentLevel);
}

void UIPerkItem::CheckCurrentLevel() {
    const std::optional<UserStatId> fixed = table->FixedPerk();
    GameManager::Ins().LockGiftScroll = fixed.has_value();
    claimGO->SetActive(false);
    table->DeselectAllButtons(nullptr);
    ShowPart(customStatImage, fixed.has_value());
    ShowPart(infScroll, !fixed);
    if (!fixed) return;

    // No reel supplies this perk, so it is set here, and TakeSnappedPerk leaves it alone while the
    // reel's itemStatId is 0.
    userStatId = *fixed;
    customStatImage->sprite = infScroll->FindPrefabImageByStat(userStatId);
    snapToItem->SetPerkDescText(userStatId);
    table->PointAtPerk();
}

void UIPerkItem::SelectItem() {
    // Passing itself spares its own flag. If that were cleared too, the toggle below would select
    // the ticket on every tap and never deselect it.
    table->DeselectAllButtons(this);
    Selected = !Selected;
    ShowSelected();
    if (!Selected) {
        // On a tutorial level the perk was set by CheckCurrentLevel and has to survive until the
        // next tap.
        if (!IsPerkTutorialLevel()) userStatId = 0;
        return HideClaimButton();
    }
    TakeSnappedPerk();
    ShowClaimButton();
    table->hands->SetActivePerkItemHand(false);
    DelayedCall(WhileEnabled(), HandTutorialActive::kHintDelay, [this] { table->hands->SetActiveClaimBtnHand(true); });
}

void UIPerkItem::ShowSelected() {
    ShowPart(SelectedNode, Selected);
    if (snapToItem) snapToItem->ShowOnChosenTicket(Selected);
}

// CardAmount and ItemByColor are written only for perks of their kind and otherwise keep older
// values, so they mean something only together with userStatId.
void UIPerkItem::TakeSnappedPerk() {
    if (snapToItem->itemStatId != 0) userStatId = snapToItem->itemStatId;
    if (const auto* card = snapToItem->GetCard()) CardAmount = card->CardAmount();
    if (const auto* eraser = snapToItem->GetEraserColorRelatedBooster()) ItemByColor = eraser->SliceColor();
    if (const auto* paint = snapToItem->GetPaintColorRelatedBooster()) ItemByColor = paint->SliceColor();
}

// The group is what is locked during a fade: the button's own switch says whether there is an ad to watch.
void UIPerkItem::ShowClaimButton() {
    CanvasGroup& claim = claimGO->Require<CanvasGroup>();
    // A fade-out that is still running would end by deactivating the node that is about to be
    // shown.
    KillTweens(claim);
    claim.alpha = 0;
    claim.interactable = false;
    claimGO->SetActive(true);
    TweenFade(claim, 1, kClaimFadeIn).OnComplete([&claim] { claim.interactable = true; });
}

void UIPerkItem::HideClaimButton() {
    CanvasGroup& claim = claimGO->Require<CanvasGroup>();
    // Stops a running fade-in too, whose completion would make the button interactable again.
    KillTweens(claim);
    claim.interactable = false;
    TweenFade(claim, 0, kClaimFadeOut).OnComplete([&claim] { claim.GetNode().SetActive(false); });
}

void UIPerkTable::OnEnable() {
    FollowLevel(this, &UIPerkTable::SetEnablePerksByLevel);
}

void UIPerkTable::SetEnablePerksByLevel() {
    const int level = UserProperty::Level();
    // Level 5 shows one ticket, levels 6 to 9 show two, and level 10 and above show three.
    const int count = level < kTwoPerksLevel ? 1 : level < kThreePerksLevel ? 2 : 3;
    for (int i = 0; i < std::ssize(perkItems); ++i) ShowPart(perkItems[i], i < count);
    // Outside the tutorial levels the tickets start locked, until a caller unlocks them.
    SetInteractableUIButtons(IsPerkTutorialLevel());
}

void UIPerkTable::SetInteractableUIButtons(bool interactable) {
    for (const auto& item : perkItems) item->button->SetInteractable(interactable);
}

void UIPerkTable::DeselectAllButtons(const UIPerkItem* clickedPerk) {
    for (const auto& item : perkItems) {
        if (item.Get() == clickedPerk) continue;
        item->Selected = false;
        item->ShowSelected();
    }
}

UIPerkItem* UIPerkTable::GetSelectedPerk() const {
    const auto item = std::ranges::find_if(perkItems, [](const auto& each) { return each->Selected; });
    return item != perkItems.end() ? item->Get() : nullptr;
}

std::optional<UserStatId> UIPerkTable::FixedPerk() const {
    if (!teaches || !IsPerkTutorialLevel()) return std::nullopt;
    // Level 2 gets the piping bag, and any other tutorial level the golden shovel.
    return UserProperty::Level() == 2 ? UserProperty::kBoosterPipingBag : UserProperty::kBoosterGoldenShovel;
}

void UIPerkTable::PointAtPerk() {
    DelayedCall(WhileEnabled(), HandTutorialActive::kHintDelay, [this] {
        // Checked when the delay has run out, so a choice or a lock made in the meantime counts.
        // The table needs at least one ticket.
        if (!GetSelectedPerk() && perkItems.front()->button->Interactable()) hands->SetActivePerkItemHand(true);
    });
}

}  // namespace pelora

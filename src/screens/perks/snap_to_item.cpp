/*
 * Turns one reel from a spin to a described perk. ToggleAutoScroll picks a random speed, OnUpdate
 * moves the view and damps that speed each frame, and once it is slow enough SnapToNearestItem
 * starts the SnapTo routine, which eases to an item and ends in Report. ShowDrawn reaches the same
 * resting state through Settle and TakeItem, but raises no event. TakeItem records the node and
 * its stat, and the getters, Drawn and the description all read that pair.
 */
#include "screens/perks/snap_to_item.h"

#include <algorithm>

#include "board/sound_manager.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "engine/data/random.h"
#include "engine/text/rich_text.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "screens/perks/ui_perk_table.h"
#include "ui/helpers/optional_parts.h"
#include "ui/hud/user_texts.h"

namespace pelora {
namespace {

// The damping is counted in frames: at the default slowdownFactor of 0.95 a spin from speed 5
// falls below this after 77 frames, and one from 15 after 98.
constexpr float kStopSpeed = 0.1f;

/// The description is outlined in ink on a mid-blue ticket, where the darkest glaze's name would sink into its outline.
/// Such a colour is shown brighter, in its own hue.
void LiftDarkColors(Label& label) {
    constexpr float kDarkest = 0.5f;
    constexpr float kLifted = 0.87f;
    constexpr float kPaler = 0.12f;
    for (int index = 0; index < label.CharacterCount(); ++index) {
        const Color color = label.CharacterColor(index);
        const float brightness = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
        const float brightest = std::max({color.r, color.g, color.b});
        // Black has no hue to keep and would divide by zero below, so it stays as it is.
        if (brightness >= kDarkest || brightest <= 0) continue;
        // Scales the strongest channel to kLifted, then mixes in a little white: (0.4, 0.2, 0.1)
        // has a brightness of about 0.24, becomes (0.87, 0.435, 0.2175) and ends near (0.89, 0.50,
        // 0.31).
        const Color lifted = color * (kLifted / brightest);
        label.SetCharacterColor(index, Color{lifted.r + (1 - lifted.r) * kPaler, lifted.g + (1 - lifted.g) * kPaler,
                                             lifted.b + (1 - lifted.b) * kPaler, color.a});
    }
}

}  // namespace

// Only the flag and the texts are reset; itemStatId and snappedGO keep the last perk.
void SnapToItem::OnEnable() {
    isSnapped = false;
    SetEnablePerkDescText(false);
}

void SnapToItem::ToggleAutoScroll() {
    SetEnablePerkDescText(false);
    initialScrollSpeed = Random::Ins().Float(kMinSpeed, kMaxSpeed);
    isAutoScrolling = !isAutoScrolling;
    if (!isAutoScrolling) return;

    // A snap left over from the last spin would go on setting the offset and would report in the
    // middle of this one.
    snapping_.Stop();
    isSnapped = false;
    PlaySfx(SFXDefine::kSpinner);
    currentScrollSpeed = initialScrollSpeed;
    // This class does not unlock the buttons again; whoever starts the spin has to do so once it
    // is over.
    SetInteractable(false);
    if (table) table->DeselectAllButtons(nullptr);
}

void SnapToItem::OnUpdate() {
    if (!isAutoScrolling) return;
    if (!infScroll) return StopAutoScroll();
    ScrollView& view = *infScroll->scrollRect;
    // The step is scaled by the frame time: at speed 5, a frame of 0.02 s moves the normalized
    // position by 0.1.
    view.SetVerticalNormalizedPosition(view.VerticalNormalizedPosition() + Time::Delta() * currentScrollSpeed);
    currentScrollSpeed *= slowdownFactor;
    if (currentScrollSpeed < kStopSpeed) StopAutoScroll();
}

void SnapToItem::StopAutoScroll() {
    isAutoScrolling = false;
    SnapToNearestItem();
}

void SnapToItem::SnapToNearestItem() {
    snapping_.Stop();
    isSnapped = false;
    // An empty reel has nothing to land on, and nothing to report.
    if (!CanTurn()) return;
    // A long last frame may have carried the content beyond its last item.
    infScroll->Wrap();
    infScroll->scrollRect->StopMovement();
    // Rounds to the nearer item: with a pitch of 200, an offset of 530 gives 2.65, so item 3 at
    // 600. The routine is kept so that a new spin or ShowDrawn can stop it.
    snapping_ = SnapTo(RoundToInt(infScroll->Offset() / infScroll->Pitch()));
}

Routine SnapToItem::SnapTo(int index) {
    const float target = index * infScroll->Pitch();
    // Without a force that draws it on, the reel would never arrive: it lands at once.
    if (!(snapForce > 0)) infScroll->SetOffset(target);
    // The step itself grows, so the reel gathers pace: with a force of 90 and frames of 0.02 s it
    // moves 1.8, then 3.6, then 5.4. A reel that is already on the target skips the loop and
    // reports.
    for (float step = 0; infScroll->Offset() != target;) {
        step += snapForce * Time::Delta();
        infScroll->SetOffset(MoveTowards(infScroll->Offset(), target, step));
        co_await NextFrame();
    }
    Report(index);
}

void SnapToItem::Settle(int index) {
    infScroll->SetOffset(index * infScroll->Pitch());
    isSnapped = true;
    infScroll->scrollRect->SetEnabled(false);
}

bool SnapToItem::TakeItem(int index) {
    snappedGO = infScroll->scrollRect->content->Child(index);
    const auto* item = snappedGO->Get<UIUserStat>();
    if (!item) return false;
    // Set before the text is made, because Describe goes through GetCard and the colour getters,
    // which test this field.
    itemStatId = item->stat;
    SetPerkDescText(*item);
    return true;
}

// Listeners of ItemSnapped find the reel at rest and its perk recorded. An item without a
// UIUserStat raises no event.
void SnapToItem::Report(int index) {
    Settle(index);
    if (TakeItem(index)) ItemSnapped();
}

// A perk that is neither cards nor a colour booster leaves those fields at the defaults of
// DrawnPerk.
DrawnPerk SnapToItem::Drawn() const {
    DrawnPerk perk{.stat = itemStatId};
    if (const auto* card = GetCard()) perk.cards = card->CardAmount();
    if (const auto* eraser = GetEraserColorRelatedBooster()) perk.color = eraser->SliceColor();
    if (const auto* paint = GetPaintColorRelatedBooster()) perk.color = paint->SliceColor();
    return perk;
}

// The first turn of the reel holds each of its items once.
bool SnapToItem::ShowDrawn(const DrawnPerk& perk) {
    // During a spin OnUpdate would carry the reel off the item again, so the request is refused.
    if (!CanTurn() || isAutoScrolling) return false;
    const Node& content = *infScroll->scrollRect->content;
    // Bounded by the children that exist: with 8 entries in the list and 5 children, only 5 are
    // searched.
    const int turn = std::min<int>(std::ssize(infScroll->finalWheelList), content.ChildCount());
    for (int index = 0; index < turn; ++index) {
        Node& item = content.Child(index);
        const auto* stat = item.Get<UIUserStat>();
        if (!stat || stat->stat != perk.stat) continue;
        auto* card = item.Get<UIPerkItemCard>();
        auto* color = item.Get<UIPerkItemColor>();
        // The amount or colour goes onto the item before TakeItem, whose text quotes it. A refusal
        // returns before the running snap is stopped or the reel moved.
        if (GiftBoosterActionMapper::CheckIfCardBoosterIsSelected(perk.stat) &&
            !(card && card->SetCardAmount(perk.cards)))
            return false;
        if (GiftBoosterActionMapper::CheckIfByColorBoosterIsSelected(perk.stat) &&
            !(color && color->SetSliceColor(perk.color)))
            return false;
        snapping_.Stop();
        Settle(index);
        return TakeItem(index);
    }
    return false;
}

void SnapToItem::SetInteractable(bool interactable) {
    if (table) table->SetInteractableUIButtons(interactable);
}

// Relies on snappedGO being set whenever itemStatId names such a perk, which TakeItem ensures by
// setting the node first.
UIPerkItemCard* SnapToItem::GetCard() const {
    return GiftBoosterActionMapper::CheckIfCardBoosterIsSelected(itemStatId) ? snappedGO->Get<UIPerkItemCard>()
                                                                             : nullptr;
}

UIPerkItemColor* SnapToItem::GetEraserColorRelatedBooster() const {
    return itemStatId == UserProperty::kBoosterEraser ? snappedGO->Get<UIPerkItemColor>() : nullptr;
}

UIPerkItemColor* SnapToItem::GetPaintColorRelatedBooster() const {
    return itemStatId == UserProperty::kBoosterPaint ? snappedGO->Get<UIPerkItemColor>() : nullptr;
}

void SnapToItem::SetPerkDescText(const UIUserStat& item) {
    SetPerkDescText(item.stat);
}

void SnapToItem::SetPerkDescText(UserStatId stat) {
    const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(stat);
    // A stat without booster data is shown under the name of the cards.
    SetPartText(perkName, booster ? booster->BoosterName : "Donut Cards");
    SetPartText(perkDescription, Describe(stat));
    if (perkDescription) LiftDarkColors(*perkDescription);
    SetEnablePerkDescText(true);
}

void SnapToItem::ShowOnChosenTicket(bool chosen) {
    if (!perkDescription) return;
    Label& label = *perkDescription;
    // The label's own character colours may be lifted or plain by now, so the original ones are
    // read from its markup again. This also keeps repeated calls from lifting a colour twice.
    // Characters are matched by index, and at() throws if the parsed text is the shorter.
    const RichText own = RichText::Parse(label.Text());
    for (int index = 0; index < label.CharacterCount(); ++index) {
        label.SetCharacterColor(index, chosen ? label.color : own.characters.at(index).color.value_or(label.color));
    }
    if (!chosen) LiftDarkColors(label);
}

void SnapToItem::SetEnablePerkDescText(bool shown) {
    ShowPart(perkName, shown);
    ShowPart(perkDescription, shown);
}

// Whether the card or colour wording is used depends on itemStatId, the perk last snapped to, and
// not on the stat passed in.
std::string SnapToItem::Describe(UserStatId stat) const {
    using namespace GiftBoosterActionMapper;
    if (const auto* card = GetCard()) return GetBoosterCardDescription(stat, card->CardAmount());
    if (const auto* eraser = GetEraserColorRelatedBooster())
        return GetEraserBoosterColorDescription(eraser->SliceColor());
    if (const auto* paint = GetPaintColorRelatedBooster()) return GetPaintBoosterColorDescription(paint->SliceColor());
    return GetBoosterDescription(stat);
}

}  // namespace pelora

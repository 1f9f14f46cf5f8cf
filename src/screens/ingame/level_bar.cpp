/*
 * Shows how far the player has come on a map, as a score bar between level marks and as a line
 * with the best stage. The bar reads UserProperty each frame and glides towards the ratio of score
 * to target, while its marks and its place are redone in UpdateUI, which is handed to FollowLevel.
 * InitBlink takes the fill away from that frame loop and gives it to endless tweens. LevelBar
 * builds the nodes and sets the handles that the bar's methods rely on.
 */
#include "screens/ingame/level_bar.h"

#include "board/flow/level_progress.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "engine/core/time.h"
#include "engine/graphics/visual_tweens.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

/// The share of the remaining way that a bar covers in a second, at its present pace.
constexpr float kGlideRate = 10;
constexpr float kBlinkAlpha = 0.7f;

// May be null, so callers test the result. UpdateUI takes a null for the level after this one as
// the end of the map.
const LevelsData* LevelOfThisMap(int level) {
    return MapsConfig::Ins().GetLevelData(level, UserProperty::CurrentMapIndex());
}

}  // namespace

// A score of 30 out of 120 gives 0.25, and 150 out of 120 stops at 1. The casts come before the
// division, as whole numbers would give 0 for 30 / 120.
float FillRatio(int value, int maximum) {
    return maximum > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(maximum)) : 0;
}

void GlideFill(Image& fill, float ratio) {
    // In a frame of 0.02 s the fill covers a fifth of what remains: from 0 towards 0.5 it moves to
    // 0.1. The clamp keeps a frame longer than 0.1 s from carrying it past the ratio.
    fill.fillAmount = Lerp(fill.fillAmount, ratio, Clamp01(Time::Delta() * kGlideRate));
}

void UICheckPointNode::SetData(int level) const {
    const LevelsData* record = LevelOfThisMap(level);
    ShowPart(imgFlag, record && record->isCheckPoint);
    txtLevel->SetText(std::to_string(level));
}

void UICustomProgressFillbar::OnEnable() {
    const LevelsData* first = LevelOfThisMap(1);
    // The first level's target comes from the config, and is stored before the text below reads
    // it.
    if (first && UserProperty::Level() <= 1) UserProperty::SetMaxScore(first->PointsRequiredToNextLevel);
    FollowLevel(this, &UICustomProgressFillbar::UpdateUI);
    SetText(UserProperty::Score(), UserProperty::MaxScore());
}

void UICustomProgressFillbar::OnUpdate() {
    // While the bar blinks, the tweens own the fill, and a glide here would write over them in
    // each frame.
    if (!isInitBlink_) Fill();
}

void UICustomProgressFillbar::Fill() const {
    GlideFill(*mask, FillRatio(UserProperty::Score(), UserProperty::MaxScore()));
    SetText(UserProperty::Score(), UserProperty::MaxScore());
}

void UICustomProgressFillbar::SetText(int current, int maximum) const {
    if (!LockProgressText) progressText->SetText(fmt::format("{} / {}", current, maximum));
}

void UICustomProgressFillbar::UpdateUI() {
    currentLevelCheckPointNode->SetData(UserProperty::Level());

    const bool hasNextLevel = LevelOfThisMap(UserProperty::Level() + 1) != nullptr;
    ShowPart(nextLevelNode, hasNextLevel);
    if (hasNextLevel) {
        nextLevelNode->SetData(UserProperty::Level() + 1);
    } else {
        // Fill writes the score in every frame, so without the lock the words below would be gone
        // at once.
        LockProgressText = true;
        progressText->SetText("Map Completed");
    }

    const LevelsData* checkpoint = MapsConfig::Ins().GetNextCheckPoint(UserProperty::CurrentMapIndex());
    ShowPart(nextCheckPointNode, checkpoint != nullptr);
    ShowPart(dotsToCrown, checkpoint != nullptr);
    if (checkpoint) nextCheckPointNode->SetData(checkpoint->Level);
    // LevelBar sets the bar left of the middle to make room for the checkpoint. Without one the
    // room is not needed, and the bar goes to the origin.
    fillbar->SetLocalPosition(checkpoint ? fillbarInitialPos_ : Vec2{});
}

void UICustomProgressFillbar::InitBlink() {
    isInitBlink_ = true;
    SetText(UserProperty::Score(), UserProperty::MaxScore());
    // Skips the rest of any glide, so that the drain starts from the true ratio.
    mask->fillAmount = FillRatio(UserProperty::Score(), UserProperty::MaxScore());
    TweenFill(*mask, 0, durationFill).SetLoops(Tween::kForever);
    TweenFade(*mask, kBlinkAlpha, durationBlink).SetLoops(Tween::kForever);
}

// The best stage starts anew a moment after a map has been completed, with no change of `Level`.
void UICurrentStageText::OnEnable() {
    FollowLevel(this, &UICurrentStageText::HandleCurrentStage);
    OnStatChanged(*this, UserProperty::kPersonalBestLevel, [this] { HandleCurrentStage(); });
}

void UICurrentStageText::HandleCurrentStage() const {
    const LevelProgress::MapOnShow map = LevelProgress::OnShow();
    // A map without a last level leaves the label's text as it is.
    if (const LevelsData* last = MapsConfig::Ins().GetLastLevelOfMap(map.index)) {
        stageText->SetText(fmt::format("<color=white>Stage</color> {}/{}", map.bestLevel, last->Level));
    }
}

namespace theme {
namespace {

Placed<UICheckPointNode> LevelMark(Node& parent, Flavor flavor, float size, std::string_view emblem) {
    const auto disc = Picture(parent, Flavored("ui/round", flavor), size).Named("LevelMark");
    auto& mark = disc.Add<UICheckPointNode>();
    mark.imgFlag = Icon(disc, emblem, size * 0.5f).At(kTopRight, -size * 0.06f, -size * 0.22f).Turned(-24);
    mark.txtLevel = Title(disc, "1", size * 0.52f, EdgeOf(flavor)).Size(size * 0.72f).At(0, size * 0.04f);
    return Place(mark);
}

}  // namespace

Placed<UICustomProgressFillbar> LevelBar(Node& parent, float width) {
    constexpr float kMark = 100;
    constexpr float kCheckpointRoom = 156;
    const auto root = Box(parent, "LevelBar").Size(width, kMark);
    auto& bar = root.Add<UICustomProgressFillbar>();

    // With a width of 900 the fillbar is 744 long and shifted 78 to the left, so that its left end
    // meets the root's. The track is 594 long and the two marks take 200 of the 744, so they
    // overlap the track by 50 in all.
    const float length = width - kCheckpointRoom;
    bar.fillbar = Box(root, "fillbar").Size(length, kMark).At(-kCheckpointRoom / 2, 0);
    const auto look = Bar(*bar.fillbar, {length - 1.5f * kMark, 64});
    bar.mask = look.fill;
    bar.progressText = look.label;
    bar.currentLevelCheckPointNode = LevelMark(*bar.fillbar, Flavor::Strawberry, kMark, "flag").Inside(kLeft);
    bar.nextLevelNode = LevelMark(*bar.fillbar, Flavor::Blue, kMark, "flag").Inside(kRight);

    bar.dotsToCrown = Row(root, 6).At(kRight, -124, 2);
    for (int dot = 0; dot < 3; ++dot) Picture(*bar.dotsToCrown, "ui/circle", 12).Tint(kCocoa);
    bar.nextCheckPointNode = LevelMark(root, Flavor::Gold, 92, "crown").Inside(kRight);
    return Place(bar);
}

}  // namespace theme
}  // namespace pelora

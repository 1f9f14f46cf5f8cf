/*
 * Builds the node tree of a prize wheel and hands its moving parts and sounds to the view that
 * spins it. Segments, prizes and the hub picture hang under the rotator and turn with it, while
 * the rim, pointer and prize reveal hang beside it and stay still. The pointer polls the rotator's
 * angle, and the reveal follows the view's spin events. Wedges, prizes and clicks all rely on
 * segment i being centred i segment angles clockwise from the top.
 */
#include "progression/gacha/views/wheel_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "definitions/game/game_sounds.h"
#include "engine/tween/node_tweens.h"
#include "progression/feature_layout.h"
#include "ui/widgets.h"

namespace pelora::theme {
namespace {

constexpr float kRim = 800;
constexpr float kFace = 700;
constexpr float kPrizeRadius = 245;
constexpr std::array kGlazes{Color::Hex(0xFF9DBD), kCream,
                             Color::Hex(0x8FDDC4), Color::Hex(0xFFE9F0),
                             Color::Hex(0xC3A4F0), Color::Hex(0xFFE6BC)};

/// Flicks the pointer, with a click, each time the edge of a segment passes under it.
class PointerFlick : public Component {
public:
    PointerFlick(Node& rotator, float segmentAngle) : rotator_(rotator), segmentAngle_(segmentAngle) {}

    void OnUpdate() override {
        // Segments are centred on multiples of the angle, so the rounded value changes at their
        // edges: with segments of 45 degrees, a turn from -22 to -23 takes it from 0 to -1. It is
        // stored even while a flick runs, so an edge that passes meanwhile is dropped, not made up
        // for later.
        const int under = static_cast<int>(std::lround(rotator_->LocalRotation() / segmentAngle_));
        // The wheel only ever turns clockwise; the other way it is merely being wound back for the next spin.
        if (under >= std::exchange(lastUnder_, under) || flick_.Active()) return;
        Audio::Ins().Play("Sfx", SFXDefine::kSpinnerSingle);
        flick_ = TweenValue(*this, 24.0f, 0.0f, 0.11, [this](float angle) { GetNode().SetLocalRotation(angle); });
    }

private:
    Handle<Node> rotator_;
    float segmentAngle_;
    int lastUnder_ = 0;
    Tween flick_;
};

void AddSegments(Node& rotator, const SpinDetail& detail, float angle) {
    const int count = std::ssize(detail.spinItems);
    for (int i = 0; i < count; ++i) {
        const Color glaze = detail.spinItems[i].isBigReward ? kGold : kGlazes[i % kGlazes.size()];
        // The fill starts at the top, so half a segment of turn back centres wedge 0 there.
        const auto wedge = Picture(rotator, "ui/circle", kFace).Tint(glaze).Turned(angle * (0.5f - i));
        wedge->fillMethod = FillMethod::Radial;
        wedge->fillOrigin = FillOrigin::Top;
        wedge->fillAmount = 1.0f / count;
    }

    // Up to 7 prizes get the full 170. More of them shrink to fit the narrower segments: 150 for
    // 8, 100 for 12.
    const float prizeSize = std::min(170.0f, 1200.0f / count);
    for (int i = 0; i < count; ++i) {
        Picture(Box(rotator, "Spoke").Turned(angle * (0.5f - i)), "ui/wheel_spoke").At(0, kFace / 4);
        const auto segment = Box(rotator, "UISpinItem").Turned(-angle * i);
        segment.Add<UISpinItem>().reward =
            RewardRow(segment, {.size = prizeSize, .spacing = -0.6f * prizeSize}).At(0, kPrizeRadius);
    }
}

void AddPrizeReveal(Node& wheel, UISpin& view) {
    Node& reveal = Box(wheel, "Prize").Size(0).Hidden();
    Sunburst(reveal, 520, kWhite);
    Picture(reveal, "ui/round_gold", 290);
    UIRewardDetail& prize = RewardRow(reveal, {.size = 190, .spacing = -110}).At(0, 12);

    view.onSpinStart.Add(reveal, [&reveal] { reveal.SetActive(false); });
    view.onSpinStop.Add(reveal, [&reveal, &prize](UISpinItem& won) {
        reveal.SetActive(true);
        prize.SetData(won.Config()->reward);
        // Back to nothing first, because the last reveal left the scale at 1.
        reveal.SetLocalScale(0);
        TweenScale(reveal, 1, 0.4).SetEase(Ease::OutBack);
        Audio::Ins().Play("Sfx", SFXDefine::kRewardClaim);
    });
}

}  // namespace

Placed<Node> PrizeWheel(Node& parent, UISpin& view, const SpinDetail& detail) {
    const float segmentAngle = 360.0f / std::max<int>(std::ssize(detail.spinItems), 1);
    const auto stand = Box(parent, "Wheel").Size(kRim, kRim + 20);
    Node& wheel = Box(stand).Size(kRim).Inside(kBottom);

    view.rotator = Box(wheel, "Rotator").Size(kFace);
    AddSegments(*view.rotator, detail, segmentAngle);
    Picture(*view.rotator, "donuts/pink_3_whole", 190);
    Picture(wheel, "ui/wheel_rim", kRim);

    view.cursor = Box(wheel, "Cursor").Size(0).At(kTop, 0, -10);
    Picture(*view.cursor, "ui/wheel_pointer").At(0, -24);
    view.cursor->Add<PointerFlick>(*view.rotator, segmentAngle);
    AddPrizeReveal(wheel, view);

    // Capped so that it stays well inside narrow segments: at most 15 degrees with 8 prizes.
    view.anglePadding = std::min(view.anglePadding, segmentAngle / 3);
    view.spinSfx = SoundEffect(wheel, SFXDefine::kSwish);
    view.bigWinSfx = SoundEffect(wheel, SFXDefine::kLevelComplete);
    return stand;
}

}  // namespace pelora::theme

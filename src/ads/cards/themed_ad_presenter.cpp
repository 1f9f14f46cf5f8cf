/*
 * Builds the node tree of one ad card. The card's serial picks the creative and its format picks
 * one of three layouts, which wire the card's callbacks to a click area and, for full screen ads,
 * to buttons. A rewarded ad is one whose card carries a `progress` function; a component then
 * polls that function on every update and switches the buttons over once it reaches 1.
 */
#include "ads/cards/themed_ad_presenter.h"

#include <array>
#include <cmath>

#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

/// Above everything that the game draws.
constexpr int kCanvasOrder = 40000;

struct Creative {
    const char* picture;
    const char* headline;
    const char* line;
    Color color;
};

// Chosen by `serial % size`, so with five entries serial 7 shows index 2, the oven. Adding or
// removing an entry changes which creative a serial gets, but needs no other edit.
constexpr std::array kCreatives{
    Creative{"boosters/flour_bag", "The finest flour", "Sifted twice, for a cloud-soft dough.", Color::Hex(0x8FD3F0)},
    Creative{"scenes/donut_box", "Share a box", "Six donuts make five new friends.", Color::Hex(0xFFB3C9)},
    Creative{"boosters/oven", "A cosy little oven", "Warm kitchen, warm heart.", Color::Hex(0xFFD98A)},
    Creative{"boosters/piping_bag", "Pipe like a pro", "Perfect swirls with every squeeze.", Color::Hex(0xA9E5C8)},
    Creative{"board/pie", "Pie of the day", "Golden on top, fruity inside.", Color::Hex(0xCDB8F2)},
};

/// Counts a tap as a click on the ad. There is nowhere to go, so its picture only bounces.
class AdClickArea : public Component, public PressHandler {
public:
    AdClickArea(const AdCard& card, Node& picture) : onClick_(card.onClick), picture_(picture) {}

    void OnPointerClick(const PointerEvent&) override {
        // The jump to 0.85 is immediate and the tween leads back to 1. It runs unscaled because
        // game time may be stopped while an ad is up.
        picture_->SetLocalScale(0.85f);
        TweenScale(*picture_, 1, 0.3).SetEase(Ease::OutBack).SetUnscaled();
        onClick_();
    }

private:
    Callback<> onClick_;
    Handle<Node> picture_;
};

/// Counts a rewarded ad down, and then swaps the way to skip it for the way to close it.
class RewardCountdown : public Component {
public:
    explicit RewardCountdown(const AdCard& card) : progress_(card.progress), seconds_(card.seconds) {}

    // The builder must set all five before the component is enabled, since `OnEnable` already uses
    // them.
    Handle<Image> fill;
    Handle<Label> label;
    Handle<Node> skipBtn;
    Handle<Node> earnedNode;
    Handle<Node> closeBtn;

    // Brings the card into its right state at once; otherwise the skip, collect and close buttons
    // could all be seen until the first update.
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        const float watched = progress_();
        const bool earned = watched >= 1;
        fill->fillAmount = watched;
        // Rounded up, so that 0 is never shown before the reward is earned: at 0.25 of 30 seconds,
        // 22.5 are left and the label says 23.
        label->SetText(earned ? "Reward earned!" : fmt::format("Reward in {}", std::ceil((1 - watched) * seconds_)));
        // Skip and collect share one position, so exactly one of them may be active.
        skipBtn->SetActive(!earned);
        earnedNode->SetActive(earned);
        closeBtn->SetActive(earned);
    }

private:
    std::function<float()> progress_;
    float seconds_;
};

// Scales with `height` alone: 44 gives a mark 70.4 wide with a text size of 30.8.
Placed<Image> AdMark(Node& parent, float height) {
    auto mark = Slab(parent, kCocoa, height * 0.3f).Size(height * 1.6f, height);
    Heading(mark, "Ad", height * 0.7f).Tint(kCream);
    return mark;
}

void BuildBanner(Node& root, const AdCard& card, const Creative& creative) {
    auto banner = Slab(root, kWood, 0).Size(kScreenSize.x, AdCard::kBannerHeight).Inside(kBottom);
    auto face = Slab(banner, kCream, 0).Fill({0, 6, 0, 0});
    auto tile = Slab(face, creative.color, 24).Size(150, 104).Inside(kLeft, 24);
    // The click area sits on the whole banner, so a tap beside the picture counts too; the picture
    // is passed only to be bounced.
    banner.Add<AdClickArea>(card, Picture(tile, creative.picture, 92));
    // 204 is the tile's inset of 24, its width of 150 and a gap of 30. Change the tile and both
    // texts must move with it.
    Heading(face, creative.headline, 46).Width(740).Align(kLeft).Inside(kLeft, 204, 24);
    Caption(face, creative.line, 32).Width(740).Align(kLeft).Inside(kLeft, 204, -26);
    AdMark(face, 44).Inside(kRight, 28);
}

void BuildNative(Node& root, const AdCard& card, const Creative& creative) {
    constexpr float kMargin = 14;
    const Vec2 size = card.area.Size();
    const bool tall = size.y > 200;
    // The text colour comes from the request, so the face is chosen to contrast with it. White
    // sums to 3 and gets the dark face; a sum of 1.5 or less gets the white one.
    const bool lightText = card.textColor.r + card.textColor.g + card.textColor.b > 1.5f;
    auto face = Slab(root, lightText ? kCocoa : kWhite, 26).Size(size.x, size.y);
    face.Inside(kBottomLeft, card.area.min.x, card.area.min.y);

    // The tile is square, bounded by the height or by 40% of the width. An area of 600 by 250
    // gives min(250, 240) - 28 = 212.
    const float side = std::min(size.y, size.x * 0.4f) - 2 * kMargin;
    auto tile = Slab(face, creative.color, 18).Size(side).Inside(kLeft, kMargin);
    face.Add<AdClickArea>(card, Picture(tile, creative.picture, side * 0.82f));

    const float left = side + 3 * kMargin;
    // A short card keeps 90 free on the right for the ad mark, which takes 57.6 plus its margin of
    // 14. For the 600 by 250 card, which is tall, the words get 600 - 254 - 28 = 318.
    const float width = size.x - left - (tall ? 2 * kMargin : 90);
    auto words = Column(face, tall ? 10 : 6).Width(width).Align(kLeft).Inside(kLeft, left, tall ? -10 : 0);
    Heading(words, creative.headline, tall ? 48 : 40).Width(width).Align(kLeft).Tint(card.textColor);
    Slab(words, card.actionColor, 3).Size(96, 6);
    Text(words, creative.line, tall ? 32 : 26).Width(width).Align(kLeft).Tint(card.textColor);
    AdMark(face, 36).Inside(kTopRight, kMargin, kMargin);
}

void BuildFullScreen(Node& root, const AdCard& card, const Creative& creative) {
    auto screen = Slab(root, creative.color, 0);
    // With a countdown the poster moves up by 130, to make room for the bar and the buttons below
    // it.
    auto poster = Box(screen, "Poster").Size(900, 1180).At(0, card.progress ? 130 : 0);
    Sunburst(poster, 1300, kWhite.WithAlpha(0.7f)).At(0, 190);
    poster.Add<AdClickArea>(card, Picture(poster, creative.picture, 580).At(0, 190));
    auto panel = Panel(poster).Size(900, 340).Inside(kBottom);
    Heading(panel, creative.headline, 84).Width(780).At(0, 50);
    Text(panel, creative.line, 42).Width(780).At(0, -54);
    poster.Add<HitArea>();
    AdMark(screen, 72).Inside(kTopLeft, 48, 64);

    auto close = CloseButton(screen, "adCloseBtn").Inside(kTopRight, 40, 40);
    // Close, skip and collect all call the same `onClose`, so the callback does not reveal which
    // was pressed or whether the reward was earned.
    close->onClick.Add(card.onClose);
    // Without progress there is nothing to wait for, and the close button stays usable from the
    // start.
    if (!card.progress) return;

    auto& countdown = root.Add<RewardCountdown>(card);
    auto bar = Bar(screen, {760, 76}).At(kBottom, 0, 390);
    auto skip = TextButton(screen, "adSkipBtn", "Skip, no reward", Flavor::Cream).Size(480, 116).At(kBottom, 0, 220);
    skip->onClick.Add(card.onClose);
    auto collect = TextButton(screen, "adCollectBtn", "Collect").At(kBottom, 0, 220);
    collect->onClick.Add(card.onClose);
    countdown.fill = bar.fill;
    countdown.label = bar.label;
    countdown.skipBtn = skip;
    countdown.earnedNode = collect;
    countdown.closeBtn = close;
}

}  // namespace

Node& ThemedAdPresenter::Present(const AdCard& card) {
    // Holds its own copy of the card, so the builder does not depend on the caller's reference.
    const auto build = [card](Node& root) {
        const Creative& creative = kCreatives[card.serial % kCreatives.size()];
        Canvas& canvas = root.Add<Canvas>(kCanvasOrder);
        root.SetSize(kScreenSize);
        if (card.format == AdFormat::Banner) return BuildBanner(root, card, creative);
        if (card.format == AdFormat::Native) return BuildNative(root, card, creative);
        // Full screen ads get order 40001, one above banners and native ads, and so cover those
        // that are still up.
        ++canvas.order;
        BuildFullScreen(root, card, creative);
    };
    Node& root = Instantiate({"AdCard", build});
    root.SurviveSceneLoads();
    return root;
}

}  // namespace pelora

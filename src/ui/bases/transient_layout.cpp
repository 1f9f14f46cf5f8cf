/*
 * Builds the looks of toasts and tooltips. A toast is a column given a template for its message
 * line, whose clip pops the line in, holds it and fades it out. A tooltip is a bubble whose arrow
 * follows the bubble's pivot.
 */
#include "ui/bases/transient_layout.h"

#include "engine/graphics/visual_tweens.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

Tween ComeAndGo(CanvasGroup& line) {
    line.GetNode().SetLocalScale(0.6f);
    return Sequence(line)
        .Append(TweenScale(line.GetNode(), 1, 0.25).SetEase(Ease::OutBack))
        .AppendInterval(2)
        .Append(TweenFade(line, 0, 0.25));
}

/// Keeps the arrow at its bubble's pivot, which is the point nearest to the target.
class BubbleArrow final : public Component {
public:
    void OnLateUpdate() override {
        constexpr float kCorner = 56;
        const Node& bubble = *GetNode().Parent();
        const Vec2 pivot = bubble.Pivot();
        // For a bubble 560 wide the margin is 0.1, so a pivot at 0.02 puts the arrow at 0.1, clear
        // of the corner. std::clamp needs a margin of at most 0.5, hence a width of at least 112.
        const float margin = kCorner / bubble.Size().x;
        const bool onTop = pivot.y == 1;
        Place(*this).At({std::clamp(pivot.x, margin, 1 - margin), pivot.y}, 0, onTop ? 10 : -4).Turned(onTop ? 180 : 0);
    }
};

}  // namespace

Template ToastLine(std::string text) {
    return {"ToastLine", [text = std::move(text)](Node& root) {
                MessageLook(root)->SetText(text);
                auto& animator = root.Add<Animator>();
                animator.unscaled = true;
                // The group is added once, while the line is built; the clip only keeps a
                // reference to it.
                animator.Define("comeAndGo", [&line = root.Add<CanvasGroup>()] { return ComeAndGo(line); });
                root.Add<UIToastContent>().completeAnimation = animator;
            }};
}

void ToastFrame(BaseToast& toast, std::string text) {
    Node& root = toast.GetNode();
    root.GetOrAdd<PopupWindow>().container = Column(root, 12).At(0, 200).Add<CanvasGroup>();
    toast.toastContent = ToastLine(std::move(text));
}

Placed<VerticalLayoutGroup> TooltipFrame(BaseTooltip& tooltip, float width) {
    Node& root = tooltip.GetNode();
    root.Add<HitArea>();
    // The root itself takes the click, so the tooltip hides without a button in its bubble.
    root.Add<Button>().onClick.Add(&tooltip, &BaseTooltip::Hide);
    tooltip.offset = {0, 56};

    auto bubble = Column(root, 8).Named("Bubble").Backed("ui/tooltip").Pad({40, 30, 40, 40}).Width(width);
    Picture(bubble, "ui/tooltip_arrow").At(kBottom).Add<BubbleArrow>();
    root.GetOrAdd<PopupWindow>().container = bubble.Add<CanvasGroup>();
    return bubble;
}

}  // namespace pelora::theme

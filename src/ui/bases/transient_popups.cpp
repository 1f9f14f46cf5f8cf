/*
 * Runs toasts and tooltips on top of popup windows. A static request creates the window. A toast
 * then joins its own queue, while a tooltip is shown at once through `Present`. The window's
 * events drive the hooks, and `OnShow` enters the popup in the shared `OnScreen` record, where
 * `Ins` finds it until `OnHide` clears it.
 */
#include "ui/bases/transient_popups.h"

namespace pelora {
namespace {

constexpr double kStillToastSeconds = 3;
/// Beside the popup queue, so that toasts wait only for each other.
constexpr std::string_view kToastQueue = "Toasts";

struct OnScreen : PerWorld<OnScreen> {
    Handle<BaseToast> toast;
    Handle<BaseTooltip> tooltip;
};

}  // namespace

void TransientPopup::OnCreate() {
    PopupWindow& window = GetWindow();
    // The pointers name virtual members, so an override is reached without a subscription of its
    // own.
    window.onShowStarted.Add(this, &TransientPopup::OnShow);
    window.onShowFinished.Add(this, &TransientPopup::OnShowFinish);
    window.onHideStarted.Add(this, &TransientPopup::OnHideStart);
    window.onHideFinished.Add(this, &TransientPopup::OnHide);
}

void TransientPopup::Present(const ScreenParams* params) {
    if (params) SetParams(*params);
    Popups::Ins().Show(GetWindow());
}

Handle<BaseToast> BaseToast::Ins() {
    return OnScreen::Ins().toast;
}

// A toast on its way out would take the new line with it, and one that has not begun to show cannot take it yet: then
// the line comes in a toast of its own, which waits its turn.
void BaseToast::Request(std::string_view name, const ScreenParams* params) {
    // The name plays no part here: the line is made from the template of the toast on screen.
    if (Ins() && !Ins()->Hiding()) return Ins()->HandleClick();
    auto& toast = Create("Toast", name).Require<BaseToast>();
    if (params) toast.SetParams(*params);
    Popups::Ins().Enqueue(toast.GetWindow(), kToastQueue);
}

void BaseToast::HandleClick() {
    if (count_ >= maxContent) return;
    ++count_;
    auto& content = Instantiate(toastContent, Container()).Require<UIToastContent>();
    // A still line never lowers the count, so the window's timer has to close the toast.
    if (!content.completeAnimation) return GetWindow().SetAutoHide(kStillToastSeconds);

    content.completeAnimation->onFinished.Add(*this,
                                              [this, &content](const auto&) { HandleCompleteAnimation(content); });
    content.completeAnimation->Restart();
}

void BaseToast::HandleCompleteAnimation(UIToastContent& content) {
    // The node is only switched off, so the reference that the animation's callback holds stays
    // usable while the toast lives.
    content.GetNode().SetActive(false);
    if (--count_ == 0) Hide();
}

void BaseToast::OnShow() {
    OnScreen::Ins().toast = this;
    TransientPopup::OnShow();
    HandleClick();
}

void BaseToast::OnHide() {
    if (Ins().Get() == this) OnScreen::Ins().toast = nullptr;
    TransientPopup::OnHide();
}

Handle<BaseTooltip> BaseTooltip::Ins() {
    return OnScreen::Ins().tooltip;
}

void BaseTooltip::Request(std::string_view name, Node& target, const ScreenParams* params) {
    if (Ins() && Ins()->Target().Get() != &target) Ins()->Hide();
    auto& tooltip = Create("Tooltip", name).Require<BaseTooltip>();
    tooltip.SetTarget(target);
    tooltip.Present(params);
}

void BaseTooltip::SetTarget(Node& target) {
    // The position is a snapshot that `OnShow` uses once, so the tooltip does not follow a target
    // that moves.
    target_ = target;
    targetPosition_ = target.Position();
}

void BaseTooltip::OnShow() {
    OnScreen::Ins().tooltip = this;
    TransientPopup::OnShow();
    PlaceContainer();
}

void BaseTooltip::OnHide() {
    // When a tooltip replaces another, the new one may be registered before the old one has
    // hidden, and must not be cleared by it.
    if (Ins().Get() == this) OnScreen::Ins().tooltip = nullptr;
    TransientPopup::OnHide();
}

void BaseTooltip::PlaceContainer() const {
    constexpr float kFirstThird = 0.33f, kLastThird = 0.66f;
    constexpr float kNearLeft = 0.3f, kNearRight = 0.6f;

    const Vec2 share = targetPosition_ / kScreenSize;
    const bool hangsBelow = share.y > kLastThird;
    // Near a side the pivot equals the share: at 0.9, nine tenths of the width lie left of the
    // target.
    const Vec2 pivot{share.x < kFirstThird || share.x > kLastThird ? share.x : 0.5f, hangsBelow ? 1 : 0};
    const bool pointsOutwards = (pivot.x > kNearRight && offset.x > 0) || (pivot.x < kNearLeft && offset.x < 0);
    // With a target at shares (0.1, 0.8) and an offset of (-20, 30), the shift is (20, -30):
    // inwards and down.
    const Vec2 shift{pointsOutwards ? -offset.x : offset.x, hangsBelow ? -offset.y : offset.y};

    Node& container = Container();
    container.SetPivot(pivot);
    container.SetLocalPosition(container.Parent()->WorldToLocal(targetPosition_) + shift);
}

}  // namespace pelora

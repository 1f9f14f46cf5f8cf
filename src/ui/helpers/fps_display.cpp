/*
 * Draws a frame time readout on an overlay of its own, which lives from OnEnable to OnDisable. The
 * overlay is not made under this component's node, so OnDisable has to destroy it.
 */
#include "ui/helpers/fps_display.h"

#include "engine/core/node.h"
#include "engine/graphics/canvas.h"
#include "foundation/scene/rect_transorm_ext.h"

namespace pelora {
namespace {

constexpr int kCanvasOrder = 30000;
constexpr float kSmoothing = 0.1f;
constexpr float kWidth = 350;
constexpr int kTextSize = static_cast<int>(kScreenSize.y) * 2 / 140;

}  // namespace

void FPSDisplay::OnEnable() {
    overlay_ = Node::Create("FPSDisplay");
    overlay_->SurviveSceneLoads();
    overlay_->Add<Canvas>(kCanvasOrder);

    Node& text = overlay_->AddChild("Text");
    RectTransormExt::TopRight(text, {kWidth, line * kTextSize});
    label_ = text.Add<Label>();
    label_->style.size = kTextSize;
    label_->style.align = TextAlign::Right;
    label_->color = {1, 1, 0, 1};
    label_->outline = {kBlack, 2};
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the newest frame: from 10 ms, a frame of 20 ms gives 11 ms. The
    // average starts at 0, so the first readings are too low. Unscaled time keeps it independent
    // of the game's time scale.
    deltaTime_ += (Time::UnscaledDelta() - deltaTime_) * kSmoothing;
    const Display& display = Display::Ins();
    label_->SetText(fmt::format("{:.1f} ms {:.0f}/{} fps\n({},{})|{} DPI", deltaTime_ * 1000,
                                deltaTime_ > 0 ? 1 / deltaTime_ : 0, display.targetFrameRate, display.Width(),
                                display.Height(), display.dpi));
}

void FPSDisplay::OnDisable() {
    if (overlay_) overlay_->Destroy();
}

}  // namespace pelora

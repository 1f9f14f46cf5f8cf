#pragma once

#include "board/effects/object_pool.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"

namespace pelora {

/// The pooled text that springs up over a finished dish during a combo, rises, fades, and goes back to its pool.
class ComboTextAnimation : public Component {
public:
    /// The text's height over time.
    Curve animationCurve{{0, 0}, {0.14f, 1.35f}, {0.28f, 0.9f}, {0.4f, 1}};
    float textDuration = 1;
    float fadeDuration = 0.2f;
    float rise = 1.8f;
    /// On a child, which is what moves.
    Handle<Label> comboText;

    void SetComboText(int combo) const { comboText->SetText(fmt::format("<color=white>Combo</color> x{}", combo)); }

    void OnEnable() override {
        Node& text = comboText->GetNode();
        comboText->color.a = 1;
        text.SetLocalPosition({});
        text.SetLocalScale({1, animationCurve.Evaluate(0)});
        Sequence(WhileEnabled())
            .Insert(0, TweenKeyframes(text, animationCurve, [&text](float height) { text.SetLocalScale({1, height}); }))
            .Insert(0, TweenMoveY(text, rise, textDuration + fadeDuration, Space::Local).SetEase(Ease::OutCubic))
            .Insert(textDuration, TweenFade(*comboText, 0, fadeDuration))
            .OnComplete([this] { ReturnToPool(GetNode()); });
    }
};

}  // namespace pelora

#pragma once

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "ui/theme/placed.h"

namespace pelora {

/// From 0 to 1. Without a maximum a bar is empty.
float FillRatio(int value, int maximum);

/// Moves a bar's fill a frame's worth towards a ratio.
void GlideFill(Image& fill, float ratio);

/// The mark of a level beside the bar, with a flag when it is a checkpoint.
class UICheckPointNode : public Component {
public:
    void SetData(int level) const;

    /// Optional.
    Handle<Image> imgFlag;
    Handle<Label> txtLevel;
};

/// The score on its way to the level's target, between the marks of this level, the next, and the next checkpoint.
class UICustomProgressFillbar : public Component {
public:
    /// Stops following the score, and shows it draining away over and over.
    void InitBlink();
    void SetBlinkFlag(bool flag) { isInitBlink_ = flag; }

    void OnCreate() override { fillbarInitialPos_ = fillbar->LocalPosition(); }
    void OnEnable() override;
    void OnUpdate() override;

    Handle<Label> progressText;
    Handle<UICheckPointNode> currentLevelCheckPointNode;
    Handle<UICheckPointNode> nextLevelNode;
    Handle<UICheckPointNode> nextCheckPointNode;
    Handle<Node> dotsToCrown;
    /// The bar with its two marks. It moves to the middle when no checkpoint follows.
    Handle<Node> fillbar;
    Handle<Image> mask;
    float durationFill = 2;
    float durationBlink = 0.4f;
    /// Keeps "Map Completed" on the bar until the next run.
    bool LockProgressText = false;

private:
    void UpdateUI();
    void Fill() const;
    void SetText(int current, int maximum) const;

    Vec2 fillbarInitialPos_{};
    bool isInitBlink_ = false;
};

/// Shows the best stage that the player has reached, out of the stages of the map.
class UICurrentStageText : public Component {
public:
    void OnEnable() override;

    Handle<Label> stageText;

private:
    void HandleCurrentStage() const;
};

namespace theme {

/// 100 high.
Placed<UICustomProgressFillbar> LevelBar(Node& parent, float width);

}  // namespace theme
}  // namespace pelora

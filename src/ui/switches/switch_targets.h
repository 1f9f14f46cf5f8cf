#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "ui/switches/ui_switcher.h"

namespace pelora {

/// Colours the image on its node.
class UISwitchColorTarget : public UISwitchTarget {
public:
    Color on = kWhite;
    Color off{1, 0, 0, 1};

private:
    void Show() override;
};

/// Chooses the sprite of the image on its node.
class UISwitchImageTarget : public UISwitchTarget {
public:
    Sprite on;
    Sprite off;

private:
    void Show() override;
};

/// Chooses the text of the label on its node, or its term when the label is localised.
class UISwitchTextTarget : public UISwitchTarget {
public:
    std::string on;
    std::string off;

private:
    void Show() override;
};

/// Slides a knob, from wherever it is, to one of two nodes.
class TransformSwitchTarget : public UISwitchTarget {
public:
    Handle<Node> ActiveNode;
    Handle<Node> NotActiveNode;
    Handle<Node> target;
    float duration = 0.9f;

private:
    void Show() override;

    Tween switchTween_;
};

}  // namespace pelora

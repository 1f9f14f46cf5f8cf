#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pelora {

/// An orthographic view of the world, centred on its node, y up. The world's sprites are drawn through the main camera;
/// while there is none, they are seen as by a default camera at the origin.
class Camera : public Component {
public:
    /// The layout units in a world unit, for a default camera. A picture of this size is one world unit large.
    static constexpr float kUnitSize = 64;
    static constexpr float kDefaultSize = kScreenSize.y / 2 / kUnitSize;
    static constexpr Color kDefaultBackground = Color::Hex(0xFFF4E2);

    /// The first enabled camera that has `isMain` set, or null.
    static Camera* Main();
    /// The enabled camera on a node of this name, or null.
    static Camera* Named(std::string_view name);
    /// From the world to the screen, through the main camera.
    static Affine MainView();

    /// From the world to the screen.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    /// Half the screen's height, in world units.
    float orthographicSize = kDefaultSize;
    Color background = kDefaultBackground;
    bool isMain = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelora

/*
 * Keeps a per-world list of the enabled cameras and maps points between world and screen through a
 * camera's view. OnEnable adds a camera and OnDisable removes it, and lookups return the first
 * match in the order of enabling.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pelora {
namespace {

struct EnabledCameras : PerWorld<EnabledCameras> {
    Camera* Find(auto matches) const {
        const auto found = std::ranges::find_if(all, [&](const auto& camera) { return camera && matches(*camera); });
        return found != all.end() ? found->Get() : nullptr;
    }

    std::vector<Handle<Camera>> all;
};

Affine ViewFrom(Vec2 center, float orthographicSize) {
    // Half the screen's height spans orthographicSize world units, so doubling the size halves the
    // scale.
    const float scale = kScreenSize.y / 2 / orthographicSize;
    // The offset cancels the scaled center, which puts that point in the middle of the screen.
    return Affine::From(kScreenSize / 2.f - center * scale, 0, Vec2(scale));
}

}  // namespace

Camera* Camera::Main() {
    return EnabledCameras::Ins().Find([](const Camera& camera) { return camera.isMain; });
}

Camera* Camera::Named(std::string_view name) {
    return EnabledCameras::Ins().Find([name](const Camera& camera) { return camera.GetNode().Name() == name; });
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewFrom({}, kDefaultSize);
}

Affine Camera::View() const {
    return ViewFrom(GetNode().Position(), orthographicSize);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return View().Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return View().Inverse().Point(point);
}

void Camera::OnEnable() {
    EnabledCameras::Ins().all.emplace_back(this);
}

void Camera::OnDisable() {
    // Also sweeps out handles that have become empty, which Find merely skips.
    std::erase_if(EnabledCameras::Ins().all, [this](const auto& camera) { return !camera || camera.Get() == this; });
}

}  // namespace pelora

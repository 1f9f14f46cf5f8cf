/*
 * Looks up nodes by path, destroys a child found that way, and runs an action one frame later.
 */
#include "foundation/scene/scene_object_ext.h"

#include "foundation/helpers/string_ext.h"

namespace pelora {

Node* SceneObjectExt::Find(Node& sceneObject, std::string_view name) {
    Node* node = &sceneObject;
    for (const std::string_view step : StringExt::Split(name, "/")) {
        // After a step without a match the node stays null, and the remaining steps are passed
        // over.
        if (node) node = node->FindChild(step);
    }
    return node;
}

Routine SceneObjectExt::CallInNextFrame(Component&, std::function<void()> action) {
    co_await NextFrame();
    action();
}

void TransformExtension::RemoveChild(Node& transform, std::string_view name) {
    if (Node* child = SceneObjectExt::Find(transform, name)) child->Destroy();
}

}  // namespace pelora

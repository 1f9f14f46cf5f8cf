#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/routines/task.h"

/// Finding and removing parts of the scene. Whatever is removed lives until the end of the frame.
namespace pelora::SceneObjectExt {

inline std::vector<Node*> FindAllChildren(const Node& sceneObject) {
    return sceneObject.Children();
}

/// A child by name, or a deeper node by a path such as "row/icon"; null when there is none.
Node* Find(Node& sceneObject, std::string_view name);

/// Destroys the component's whole node.
inline void Destroy(const Component& component) {
    component.GetNode().Destroy();
}

Routine CallInNextFrame(Component& component, std::function<void()> action);

inline void RemoveAllChildren(Node& sceneObject) {
    sceneObject.DestroyChildren();
}

inline void RemoveAllChildren(const Component& component) {
    component.GetNode().DestroyChildren();
}

template <class T = Component>
void RemoveAllComponents(Node& sceneObject) {
    for (T* component : sceneObject.GetAll<T>()) component->DestroyComponent();
}

template <class T>
void RemoveComponent(Node& sceneObject) {
    if (T* component = sceneObject.Get<T>()) component->DestroyComponent();
}

}  // namespace pelora::SceneObjectExt

namespace pelora::TransformExtension {

using SceneObjectExt::FindAllChildren;
using SceneObjectExt::RemoveAllChildren;

/// Destroys what `SceneObjectExt::Find` finds, if anything.
void RemoveChild(Node& transform, std::string_view name);

}  // namespace pelora::TransformExtension

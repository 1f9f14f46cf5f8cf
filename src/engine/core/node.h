#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace pelora {

struct Template;

/// Whether a search looks into inactive nodes too.
enum class Search { Active, All };

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// One object of the scene: a name, a place in the tree, a pose, a rectangle, and the components that bring it to life.
///
/// Keep a `Handle` to a node or component, never a pointer. A reference is safe until the frame ends, because memory
/// is only freed between frames. Searches and `Children` pass over nodes that are doomed.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the distance
/// between the anchors plus `SizeDelta`; its pivot, the node's origin, lies `AnchoredPosition` away from them. With
/// the defaults (all centred, size 0) the anchored position is simply the local position.
class Node final : public Owner {
public:
    /// A new node at the root of the scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int InstanceId() const { return id_; }
    /// From 0 to 31; picking tests it against a mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Life.

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of everything that wakes or falls asleep before it returns.
    void SetActive(bool active);

    /// Runs the creation hooks of this node's own components now, though it may be inactive.
    void CreateComponents();

    /// Dooms the node and all below it: they live until the end of the frame. May be repeated.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    void DestroyChildren();
    bool Doomed() const;

    /// Lets a root node outlive its scene.
    void SurviveSceneLoads() { survivesSceneLoads_ = true; }

    /// The template that built this node; none for a node made by hand.
    const Template* Origin() const { return origin_.get(); }

    // The tree.

    /// None for a root.
    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// The node becomes the last child; with no parent, a root.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int ChildCount() const;
    /// Throws for an index out of range.
    Node& Child(int index) const;
    /// A direct child, active or not.
    Node* FindChild(std::string_view name) const;
    /// The first node of that name, depth first, starting with this one.
    Node* FindDescendant(std::string_view name, Search search = Search::All);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Visits this node and those below it, depth first, until `visit` answers true; returns that node. This node is
    /// visited even when it is inactive. The tree must not change meanwhile.
    Node* Walk(Search search, const std::function<bool(Node&)>& visit);

    /// The lists themselves, doomed entries included, for the engine's passes that change nothing.
    const std::vector<std::unique_ptr<Node>>& AllChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

    // Components. T may be a base class or an interface.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // Only components that override an update hook cost anything per frame.
        constexpr bool kIdle = requires {
            { &T::OnUpdate } -> std::same_as<void (Component::*)()>;
            { &T::OnLateUpdate } -> std::same_as<void (Component::*)()>;
        };
        Attach(std::move(component), !kIdle);
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws when the node has no such component.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this node or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::Active) {
        Node* node = Walk(search, [](Node& candidate) { return candidate.Get<T>() != nullptr; });
        return node ? node->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) {
        std::vector<T*> found;
        Walk(search, [&](Node& node) { return node.Collect(found), false; });
        return found;
    }

    /// On this node or the nearest above it.
    template <class T>
    T* FindInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    // Pose. Angles are in degrees, counter-clockwise.

    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
    void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorPoint(); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = {scale, scale}; }

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;

    Affine LocalTransform() const { return Affine::From(LocalPosition(), rotation_, scale_); }
    Affine WorldTransform() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }

    // Rectangle.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fills the parent, but for a margin all round.
    void Stretch(float margin = 0);

    Vec2 Size() const { return AnchorSpan() + sizeDelta_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    /// Changes whenever something that a layout reads has changed on this node or below it: children, their order,
    /// activity, components, sizes, anchors. Moving, turning and scaling do not count.
    unsigned LayoutRevision() const { return layoutRevision_; }
    void MarkLayoutChanged();

private:
    friend class detail::Stage;

    Node(std::string name, int id);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component, bool wantsUpdates);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void RunHooks(const std::vector<Component*>& affected);
    void Finish();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string name_;
    int id_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> origin_;

    Vec2 anchoredPosition_{};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{};
    unsigned layoutRevision_ = 0;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool survivesSceneLoads_ = false;
};

/// The unnamed node above all roots, for searching and walking the whole scene.
Node& SceneRoot();

/// The first component of that type on an active node anywhere in the scene.
template <class T>
T* FindInScene() {
    return SceneRoot().FindInChildren<T>();
}

}  // namespace pelora

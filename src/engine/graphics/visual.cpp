#include "engine/graphics/visual.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <typeinfo>

#include "engine/core/node.h"
#include "engine/graphics/camera.h"

namespace pelora {
namespace {

/// Picks out the visuals among components. A `dynamic_cast` is slow, above all one that fails, so the answer for each
/// type is remembered.
class VisualFilter {
public:
    const Visual* operator()(const Component& component) {
        const std::type_info* type = &typeid(component);
        Answer& answer = answers_[std::hash<const void*>()(type) % answers_.size()];
        if (answer.type != type) answer = {type, dynamic_cast<const Visual*>(&component) != nullptr};
        return answer.isVisual ? static_cast<const Visual*>(&component) : nullptr;
    }

private:
    struct Answer {
        const std::type_info* type = nullptr;
        bool isVisual = false;
    };

    static constexpr size_t kPrimeSize = 251;
    std::array<Answer, kPrimeSize> answers_;
};

/// Walks the scene and puts its painters in order from back to front.
class SceneWalk {
public:
    explicit SceneWalk(DrawList& list) : list_(list), view_(Camera::MainView()) {
        // Room for a busy screen, so that the lists seldom grow and copy themselves.
        constexpr size_t kUsualShapes = 1024;
        list_.shapes.reserve(kUsualShapes);
        list_.vertices.reserve(4 * kUsualShapes);
        painters_.reserve(kUsualShapes);
    }

    void Run() {
        groups_.emplace_back();
        Visit(SceneRoot(), {.painter = Painter(list_)});
        PaintGroup(kTopGroup);
    }

private:
    static constexpr size_t kTopGroup = 0;

    enum class Band { BackCanvases, World, FrontCanvases };

    /// One painter, or a whole group that is sorted as one.
    struct Item {
        Band band;
        int order;
        bool isGroup;
        size_t index;
    };

    /// What a node inherits from its ancestors.
    struct Context {
        Painter painter;
        Affine toWorld;
        size_t group = kTopGroup;
        bool inCanvas = false;
    };

    void Visit(const Node& node, const Context& inherited) {
        if (!node.ActiveSelf()) return;
        visuals_.clear();
        for (const auto& component : node.AllComponents()) {
            const Visual* visual = asVisual_(*component);
            if (visual && visual->Enabled()) visuals_.push_back(visual);
        }
        if (visuals_.empty() && node.AllChildren().empty()) return;

        Context context = inherited;
        context.toWorld = context.toWorld * node.LocalTransform();
        for (const Visual* visual : visuals_) StartGroup(*visual, context);
        context.painter.transform = context.inCanvas ? context.toWorld : view_ * context.toWorld;
        context.painter.unit = context.inCanvas ? 1 : 1 / Camera::kUnitSize;
        for (const Visual* visual : visuals_) visual->Modify(context.painter);
        if (context.painter.IsFadedOut()) return;
        for (const Visual* visual : visuals_) Enqueue(*visual, context);

        for (const auto& child : node.AllChildren()) Visit(*child, context);
    }

    void StartGroup(const Visual& visual, Context& context) {
        const Visual::Role role = visual.GetRole();
        const int order = visual.SortingOrder().value_or(0);
        if (role == Visual::Role::StartsCanvas) {
            groups_[kTopGroup].push_back(
                {order < 0 ? Band::BackCanvases : Band::FrontCanvases, order, true, groups_.size()});
            context.inCanvas = true;
        } else if (role == Visual::Role::GroupsInWorld && !context.inCanvas) {
            groups_[context.group].push_back({Band::World, order, true, groups_.size()});
        } else {
            return;
        }
        context.group = groups_.size();
        groups_.emplace_back();
    }

    void Enqueue(const Visual& visual, const Context& context) {
        const std::optional<int> order = context.inCanvas ? 0 : visual.SortingOrder();
        if (visual.GetRole() != Visual::Role::Paints || !order) return;
        groups_[context.group].push_back({Band::World, *order, false, painters_.size()});
        painters_.emplace_back(&visual, context.painter);
    }

    void PaintGroup(size_t group) {
        // Most groups are in order already, and finding that out costs less than sorting.
        const auto key = [](const Item& item) { return std::pair(item.band, item.order); };
        if (!std::ranges::is_sorted(groups_[group], {}, key)) std::ranges::stable_sort(groups_[group], {}, key);
        for (const Item& item : groups_[group]) {
            if (item.isGroup) {
                PaintGroup(item.index);
            } else {
                auto& [visual, painter] = painters_[item.index];
                visual->Paint(std::move(painter));
            }
        }
    }

    DrawList& list_;
    Affine view_;
    VisualFilter asVisual_;
    std::vector<std::vector<Item>> groups_;
    std::vector<std::pair<const Visual*, Painter>> painters_;
    /// Those of the node being visited; kept here only to reuse its memory.
    std::vector<const Visual*> visuals_;
};

}  // namespace

DrawList BuildDrawList() {
    const Camera* camera = Camera::Main();
    DrawList list{.background = ToPixel(camera ? camera->background : Camera::kDefaultBackground)};
    SceneWalk(list).Run();
    return list;
}

}  // namespace pelora

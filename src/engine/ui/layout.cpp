/*
 * Finds the layout controllers whose nodes have changed and runs them until nothing moves any
 * more. Controllers enlist when enabled; Flush, called in the layout phase, compares revision
 * counters and hands the list to Settle, while Rebuild collects the controllers of one subtree and
 * forces them to run. Settle repeats rounds of a width pass and a height pass, parents first.
 * Within these passes, groups and fitters call Layout::Measure to learn what a node asks for.
 */
#include "engine/ui/layout.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/layout_group.h"

namespace pelora {

/// The layout phase of a frame. While nothing in the scene changes, it is one comparison.
class LayoutPass : public PerWorld<LayoutPass> {
public:
    LayoutPass() { World::Current().onLayout.Add(this, &LayoutPass::Flush); }

    bool Running() const { return running_; }

    void Enlist(LayoutController& controller) {
        // Without a settled revision the controller counts as dirty, and without a scene revision
        // the next Flush cannot return early.
        controller.settledRevision_.reset();
        sceneRevision_.reset();
        if (!std::exchange(controller.listed_, true)) listed_.emplace_back(controller);
    }

    void Flush() {
        if (running_ || sceneRevision_ == SceneRoot().LayoutRevision()) return;
        // Noted before the work, so that what the controllers change themselves is looked at again
        // by the next Flush.
        sceneRevision_ = SceneRoot().LayoutRevision();
        std::erase_if(listed_, [](const Handle<LayoutController>& controller) {
            // The flag falls together with the entry, so that a controller enabled again later can
            // enlist once more.
            if (controller) controller->listed_ = controller->ActiveAndEnabled();
            return !controller || !controller->listed_;
        });
        if (std::ranges::none_of(listed_, [](const auto& controller) { return Dirty(*controller); })) return;

        // A list apart from `listed_`, which may grow when a controller is enabled during the
        // passes.
        Controllers controllers;
        for (const auto& controller : listed_) controllers.push_back(controller.Get());
        Settle(controllers);
    }

    void Rebuild(Node& node) {
        Controllers controllers = node.FindAllInChildren<LayoutController>();
        // Asks for Enabled and not for ActiveAndEnabled, so that inactive nodes are laid out as
        // well.
        std::erase_if(controllers, [](const LayoutController* controller) { return !controller->Enabled(); });
        for (LayoutController* controller : controllers) controller->settledRevision_.reset();
        Settle(controllers);
    }

private:
    using Controllers = std::vector<LayoutController*>;

    /// Enough for fitters inside fitters; what is still unsettled goes on in the next frame.
    static constexpr int kMaxRounds = 8;

    // The size is compared too, because a parent may resize the node while nothing below it
    // changes. An empty revision differs from any number.
    static bool Dirty(const LayoutController& controller) {
        const Node& node = controller.GetNode();
        return controller.settledRevision_ != node.LayoutRevision() || controller.settledSize_ != node.Size();
    }

    // The rank is twice the depth, plus one for a controller that arranges children. On a root
    // node a fitter gets 2 and a group 3; on its child they get 4 and 5.
    static void SortParentsFirst(Controllers& controllers) {
        std::vector<std::pair<int, LayoutController*>> ranked;
        for (LayoutController* controller : controllers) {
            int rank = controller->SizesOwnNode() ? 0 : 1;
            for (const Node* node = &controller->GetNode(); node; node = node->Parent()) rank += 2;
            ranked.emplace_back(rank, controller);
        }
        std::ranges::stable_sort(ranked, {}, &decltype(ranked)::value_type::first);
        std::ranges::transform(ranked, controllers.begin(), &decltype(ranked)::value_type::second);
    }

    void Settle(Controllers& controllers) {
        SortParentsFirst(controllers);
        // The old value is put back at the end, so a Rebuild from inside a pass does not end the
        // outer run's guard against Flush.
        const bool wasRunning = std::exchange(running_, true);
        for (int round = 0; round < kMaxRounds; ++round) {
            if (!RunRound(controllers)) break;
        }
        running_ = wasRunning;
    }

    /// A controller that has changed anything stays dirty, and so does its parent's: the next round confirms both.
    static bool RunRound(const Controllers& controllers) {
        // What a controller has seen is noted before its widths are set: a child that takes another width later in this
        // round has yet to be placed.
        std::vector<bool> widened(controllers.size());
        for (std::size_t i = 0; i < controllers.size(); ++i) {
            LayoutController& controller = *controllers[i];
            if (!Dirty(controller)) continue;
            widened[i] = true;
            controller.settledRevision_ = controller.GetNode().LayoutRevision();
            controller.settledSize_ = controller.GetNode().Size();
            Guarded([&] { controller.SetLayoutHorizontal(); });
        }
        bool any = false;
        for (std::size_t i = 0; i < controllers.size(); ++i) {
            // The first test is needed because the width pass has already noted the revision: a
            // controller that changed nothing there looks settled, yet still owes its heights. The
            // second catches a node that was resized after its turn in the width pass.
            if (!widened[i] && !Dirty(*controllers[i])) continue;
            any = true;
            Guarded([&] { controllers[i]->SetLayoutVertical(); });
        }
        // False means that the round found nothing to do, which is what ends Settle before its
        // last round.
        return any;
    }

    std::vector<Handle<LayoutController>> listed_;
    std::optional<unsigned> sceneRevision_;
    bool running_ = false;
};

namespace {

// Accepts null, so a root node's missing parent needs no check, and treats a disabled component as
// absent.
template <class T>
const T* EnabledOn(const Node* node) {
    const T* component = node ? node->Get<T>() : nullptr;
    return component && component->Enabled() ? component : nullptr;
}

LayoutRequest MeasureContent(const Node& node, Axis axis) {
    if (const auto* group = EnabledOn<LayoutGroup>(&node)) return group->Measure(axis);
    const auto* graphic = EnabledOn<Graphic>(&node);
    if (!graphic) return {};
    return {.preferred = axis == kAxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(node.Size().x)};
}

}  // namespace

// An override has to call this, or the layout phase does not know the controller.
void LayoutController::OnEnable() {
    LayoutPass::Ins().Enlist(*this);
}

LayoutRequest Layout::Measure(const Node& node, Axis axis) {
    LayoutRequest request = MeasureContent(node, axis);
    if (const auto* element = EnabledOn<LayoutElement>(&node)) {
        const bool width = axis == kAxisX;
        request = {(width ? element->minWidth : element->minHeight).value_or(request.min),
                   (width ? element->preferredWidth : element->preferredHeight).value_or(request.preferred),
                   (width ? element->flexibleWidth : element->flexibleHeight).value_or(request.flexible)};
    }
    // A minimum of 80 over a preferred size of 50 gives a preferred size of 80, so users of a
    // request can rely on min <= preferred.
    request.preferred = std::max(request.preferred, request.min);
    return request;
}

void Layout::Rebuild(Node& node) {
    LayoutPass::Ins().Rebuild(node);
}

// Does nothing when called from within a pass, whereas Rebuild runs there too.
void Layout::Flush() {
    LayoutPass::Ins().Flush();
}

bool Layout::Rebuilding() {
    return LayoutPass::Ins().Running();
}

void SizeFitter::Fit(Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    Node& node = GetNode();
    const auto* group = EnabledOn<LayoutGroup>(node.Parent());
    // Otherwise the group and the fitter would overwrite each other's size round after round.
    if (group && group->ControlsChildSize(axis) && LayoutGroup::TakesPart(node)) return;

    const LayoutRequest request = Layout::Measure(node, axis);
    const float size = mode == FitMode::MinSize ? request.min : request.preferred;
    // Far below a pixel, and above what rounding leaves of a stretched node's size.
    constexpr float kTolerance = 0.001f;
    if (std::abs(node.Size()[axis] - size) < kTolerance) return;

    Vec2 delta = node.SizeDelta();
    // The bracket is the part of the size that comes from the anchors. A node 280 wide with a
    // delta of -20 has 300 from them, so a width of 200 needs a delta of -100.
    delta[axis] = size - (node.Size()[axis] - delta[axis]);
    node.SetSizeDelta(delta);
}

}  // namespace pelora

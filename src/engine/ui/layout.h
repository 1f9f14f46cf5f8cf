#pragma once

#include <optional>

#include "engine/core/node.h"

namespace pelora {

/// An index into a vector.
enum Axis { kAxisX, kAxisY };

/// Room left free inside a rectangle.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Padding All(float room) { return {room, room, room, room}; }

    /// Layouts run from the left and from the top.
    float Leading(Axis axis) const { return axis == kAxisX ? left : top; }
    float Total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }
};

/// The room that something asks for along one axis.
struct LayoutRequest {
    float min = 0;
    float preferred = 0;
    /// Its weight when room is left over; 0 takes none.
    float flexible = 0;
};

/// Overrides what its node asks of a layout.
class LayoutElement final : public Component {
public:
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
    /// The parent's group leaves the node alone.
    bool ignoreLayout = false;
};

/// A component that sizes or places nodes in the layout phase of a frame. It runs only when its node has been
/// resized or something below has changed; after changing a field of a live one, call `SetDirty`.
///
/// Parents come before children, and all widths are settled before any height, since a text's height follows its width.
class LayoutController : public Component {
public:
    void SetDirty() { GetNode().MarkLayoutChanged(); }

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    /// One that sizes its own node runs before one that arranges the children in it.
    virtual bool SizesOwnNode() const { return false; }

    void OnEnable() override;

private:
    friend class LayoutPass;

    std::optional<unsigned> settledRevision_;
    Vec2 settledSize_{};
    bool listed_ = false;
};

namespace Layout {

/// What a node asks for: the needs of its group, else the preferred size of its graphic, and over
/// these the fields of its `LayoutElement`. A height is the one for the node's present width.
LayoutRequest Measure(const Node& node, Axis axis);

/// Lays out a node and all below it at once, even while it is inactive or still being built.
void Rebuild(Node& node);

/// Does at once whatever the layout phase of this frame has to do.
void Flush();

bool Rebuilding();

}  // namespace Layout

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its node to what the node's content asks for. It gives way to a parent group that controls the size.
class SizeFitter : public LayoutController {
public:
    explicit SizeFitter(FitMode horizontal = FitMode::Unconstrained, FitMode vertical = FitMode::Unconstrained)
        : horizontalFit(horizontal), verticalFit(vertical) {}

    void SetLayoutHorizontal() override { Fit(kAxisX, horizontalFit); }
    void SetLayoutVertical() override { Fit(kAxisY, verticalFit); }
    bool SizesOwnNode() const override { return true; }

    FitMode horizontalFit;
    FitMode verticalFit;

private:
    void Fit(Axis axis, FitMode mode);
};

}  // namespace pelora

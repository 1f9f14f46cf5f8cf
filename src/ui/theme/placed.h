#pragma once

#include <concepts>
#include <string>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/layout.h"

namespace pelora::theme {

/// Points of a rectangle, for anchors and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

namespace placing {

struct NoPieces {};

void Pin(Node& node, Vec2 anchor, Vec2 pivot, Vec2 offset);
void Fill(Node& node, Padding margin);
void SetLength(Node& node, Axis axis, float length);
void Align(Node& node, Vec2 side);
void Tint(Node& node, Color color);
void Back(Node& node, Sprite sprite);
void Pad(Node& node, Padding padding);

}  // namespace placing

/// What every word of the theme returns: the thing just made, with chainable ways to place it. It converts to its node,
/// its component or a handle to either, so it serves as the next parent and can be assigned to a field. `->` reaches
/// the component, and a compound thing has its `Pieces` as members. It is for use inside a layout function; do not keep
/// it.
///
/// `At`, `Inside` and `Fill` lift a thing out of the flow of its row or column. Without them it flows; under any other
/// parent it is centred.
template <class T, class Pieces = placing::NoPieces>
class Placed : public Pieces {
public:
    explicit Placed(T& subject, Pieces pieces = {}) : Pieces(std::move(pieces)), subject_(&subject) {}

    /// Puts its middle this far right of and above a point of the parent.
    Placed At(Vec2 anchor, float x = 0, float y = 0) const {
        return placing::Pin(*this, anchor, kCenter, {x, y}), *this;
    }
    Placed At(float x, float y) const { return At(kCenter, x, y); }

    /// Tucks it into a side or corner of the parent, this far in from the edges. On a centred axis the distance is to
    /// the right or upwards. It grows away from that side.
    Placed Inside(Vec2 side, float x = 0, float y = 0) const {
        return placing::Pin(*this, side, side, {side.x == 1 ? -x : x, side.y == 1 ? -y : y}), *this;
    }

    /// Stretches it over the parent, but for a margin: {left, top, right, bottom}.
    Placed Fill(Padding margin) const { return placing::Fill(*this, margin), *this; }
    Placed Fill(float margin = 0) const { return Fill(Padding::All(margin)); }

    Placed Width(float width) const { return placing::SetLength(*this, kAxisX, width), *this; }
    Placed Height(float height) const { return placing::SetLength(*this, kAxisY, height), *this; }
    Placed Size(float width, float height) const { return Width(width).Height(height); }
    Placed Size(float side) const { return Size(side, side); }

    /// Where a label's text, or the members of a row, column or grid, sit in spare room.
    Placed Align(Vec2 side) const { return placing::Align(*this, side), *this; }
    /// Room between the edges of a row, column or grid and its members.
    Placed Pad(Padding padding) const { return placing::Pad(*this, padding), *this; }
    Placed Pad(float padding) const { return Pad(Padding::All(padding)); }
    /// Gives a box, row, column or grid a background that follows its size, such as "ui/well".
    Placed Backed(Sprite sprite) const { return placing::Back(*this, std::move(sprite)), *this; }

    /// Colours a label or a picture.
    Placed Tint(Color color) const { return placing::Tint(*this, color), *this; }
    Placed Turned(float degrees) const { return GetNode().SetLocalRotation(degrees), *this; }
    Placed Named(std::string name) const { return GetNode().SetName(std::move(name)), *this; }
    Placed Hidden() const { return GetNode().SetActive(false), *this; }

    /// Adds a component to its node.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return GetNode().template Add<C>(std::forward<Args>(args)...);
    }

    Node& GetNode() const {
        if constexpr (std::same_as<T, Node>) {
            return *subject_;
        } else {
            return subject_->GetNode();
        }
    }

    T* operator->() const { return subject_; }
    T& operator*() const { return *subject_; }

    operator Node&() const { return GetNode(); }
    operator Handle<Node>() const { return GetNode(); }

    template <std::derived_from<Component> Base>
        requires std::derived_from<T, Base>
    operator Base&() const {
        return *subject_;
    }
    template <std::derived_from<Component> Base>
        requires std::derived_from<T, Base>
    operator Handle<Base>() const {
        return *subject_;
    }

private:
    T* subject_;
};

/// Places something that exists already: a template's root, or a piece of a compound.
inline Placed<Node> Place(Node& node) {
    return Placed<Node>(node);
}
template <std::derived_from<Component> T>
Placed<T> Place(T& component) {
    return Placed<T>(component);
}

}  // namespace pelora::theme

#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace pelora {

class Artwork;

/// Says which picture to show: one under `content/art/`, named by its path without extension ("board/dish"), or a
/// texture made at run time. It is a cheap value that loads nothing until it is measured or drawn, and empty by
/// default.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(const char* name) : name_(name) {}
    explicit Sprite(Texture texture) : texture_(std::move(texture)) {}

    /// Empty for a sprite over a texture.
    const std::string& Name() const { return name_; }
    const Texture& GetTexture() const { return texture_; }

    bool Empty() const { return name_.empty() && texture_.Empty(); }
    explicit operator bool() const { return !Empty(); }

    /// Whether there is a picture behind the name.
    bool Exists() const;

    /// The natural size in layout units, or zero when there is no such picture.
    Vec2 Size() const;

    /// What the painter draws. A name with no picture behind it gives null, and a warning the first time.
    std::shared_ptr<const Artwork> Load() const;

    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
    Texture texture_;
};

/// What a sprite that is drawn in every frame loads, kept until the sprite changes: seeing that it has not costs less
/// than looking its picture up by name again.
class LoadedSprite {
public:
    const std::shared_ptr<const Artwork>& Of(const Sprite& sprite) {
        if (!(sprite == sprite_)) {
            artwork_ = sprite.Load();
            sprite_ = sprite;
        }
        return artwork_;
    }

private:
    Sprite sprite_;
    std::shared_ptr<const Artwork> artwork_;
};

}  // namespace pelora

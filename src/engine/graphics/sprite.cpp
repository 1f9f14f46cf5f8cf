/*
 * Finds the artwork behind a sprite, either from its texture or by name through a shared table
 * that reads and parses the SVG file on the first request. Existence, size and loading all go
 * through that table, and a miss is kept there as a null artwork, so it is not read again either.
 */
#include "engine/graphics/sprite.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/graphics/render/svg.h"

namespace pelora {
namespace {

/// The pictures that have been asked for by name, the missing ones included.
class Pictures : public PerWorld<Pictures> {
public:
    struct Picture {
        std::shared_ptr<const Artwork> artwork;
        bool reportedMissing = false;
    };

    Picture& Find(const std::string& name) {
        const auto [entry, isNew] = pictures_.try_emplace(name);
        if (isNew) entry->second.artwork = Read(name);
        // The reference outlasts later insertions, since an unordered map does not move its
        // elements.
        return entry->second;
    }

private:
    static std::shared_ptr<const Artwork> Read(const std::string& name) {
        auto document = Content::Ins().Read("art/" + name + ".svg");
        return document ? ParseSvg(std::move(*document)) : nullptr;
    }

    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace

bool Sprite::Exists() const {
    return name_.empty() ? !texture_.Empty() : Pictures::Ins().Find(name_).artwork != nullptr;
}

Vec2 Sprite::Size() const {
    return Exists() ? Load()->Size() : Vec2();
}

std::shared_ptr<const Artwork> Sprite::Load() const {
    if (name_.empty()) return texture_.AsArtwork();
    Pictures::Picture& picture = Pictures::Ins().Find(name_);
    // The exchange sets the flag while testing it. `Size` asks `Exists` first, so measuring a
    // missing picture logs nothing.
    if (!picture.artwork && !std::exchange(picture.reportedMissing, true)) {
        Log::Warning("There is no picture \"{}\"", name_);
    }
    return picture.artwork;
}

}  // namespace pelora

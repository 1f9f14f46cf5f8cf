#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace pelora {
namespace {

/// Outlines are loaded at this many of FreeType's 1/64 pixels to the em.
constexpr float kOutlineUnits = 256 * 64;
/// Outline widths are rounded to this many steps to the em, so that labels of similar sizes share their glyphs.
constexpr float kOutlineSteps = 100;
/// Empty space round a glyph, which its anti-aliased edge fades into.
constexpr float kMargin = 0.04f;

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

using Shape = Owned<FT_GlyphRec, FT_Done_Glyph>;

FT_Outline& OutlineOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

void Check(FT_Error error) {
    if (error) throw std::runtime_error("FreeType error " + std::to_string(error));
}

}  // namespace

/// The font file, open in FreeType for its shapes and in HarfBuzz for its spacing.
class Font::Face {
public:
    explicit Face(std::string file) : file_(std::move(file)) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        library_.reset(library);
        FT_Face face = nullptr;
        Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file_.data()),
                                 static_cast<FT_Long>(file_.size()), 0, &face));
        face_.reset(face);
        Check(FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(kOutlineUnits), 72, 72));
        // A damaged file may open and still fail at a glyph: each is tried now, and not in the middle of a game.
        for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
            Check(FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        }

        const Owned<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(file_.data(), file_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        shaper_.reset(hb_font_create(tables.get()));
        capHeight = Bounds('H', 0).second.y;
    }

    bool Has(char32_t code) const { return FT_Get_Char_Index(face_.get(), code) != 0; }

    float Advance(char32_t code, char32_t next) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const hb_codepoint_t pair[] = {code, next};
        hb_buffer_add_codepoints(buffer.get(), pair, next ? 2 : 1, 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        // Every character keeps a glyph of its own, because each can be coloured, hidden or have the caret beside it.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper_.get(), buffer.get(), &noLigatures, 1);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        return count ? static_cast<float>(positions[0].x_advance) / face_->units_per_EM : 0;
    }

    /// The bottom left and top right corners of the ink, which are equal for a blank.
    std::pair<Vec2, Vec2> Bounds(char32_t code, float outline) const {
        const Shape shape = Load(code, 0);
        if (OutlineOf(shape).n_points == 0) return {};
        FT_BBox box;
        FT_Outline_Get_CBox(&OutlineOf(shape), &box);
        return {Vec2(box.xMin, box.yMin) / kOutlineUnits - outline, Vec2(box.xMax, box.yMax) / kOutlineUnits + outline};
    }

    /// Adds the character to a bitmap, in white. The bitmap shows `size` ems from `corner`.
    void Paint(Bitmap& bitmap, char32_t code, float outline, Vec2 corner, Vec2 size) const {
        const Shape shape = Load(code, outline);
        FT_Outline& path = OutlineOf(shape);
        const Vec2 scale = Vec2(bitmap.width, bitmap.height) * 64.f / size;
        for (FT_Vector& point : std::span(path.points, path.n_points)) {
            const Vec2 moved = (Vec2(point.x, point.y) / kOutlineUnits - corner) * scale;
            point = {std::lround(moved.x), std::lround(moved.y)};
        }

        std::vector<std::uint8_t> coverage(bitmap.pixels.size());
        FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                         .width = static_cast<unsigned>(bitmap.width),
                         .pitch = bitmap.width,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
        Check(FT_Outline_Get_Bitmap(library_.get(), &path, &target));
        std::ranges::transform(coverage, bitmap.pixels, bitmap.pixels.begin(), [](std::uint8_t added, Pixel pixel) {
            const std::uint8_t alpha = std::max(added, pixel.a);
            return Pixel{alpha, alpha, alpha, alpha};
        });
    }

    float capHeight = 0;

private:
    Shape Load(char32_t code, float outline) const {
        Check(FT_Load_Char(face_.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        FT_Glyph glyph = nullptr;
        Check(FT_Get_Glyph(face_->glyph, &glyph));
        Shape shape(glyph);
        if (outline <= 0) return shape;

        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(library_.get(), &stroker));
        const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
        FT_Stroker_Set(stroker, std::lround(outline * kOutlineUnits), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        Check(FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/false));
        return Shape(glyph);
    }

    std::string file_;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec, FT_Done_Face> face_;
    Owned<hb_font_t, hb_font_destroy> shaper_;
};

class Font::GlyphArtwork : public Artwork {
public:
    GlyphArtwork(std::shared_ptr<const Face> face, char32_t code, float outline, Vec2 corner, Vec2 size)
        : Artwork(size), face_(std::move(face)), code_(code), outline_(outline), corner_(corner) {}

    Bitmap Rasterize(int width) const override {
        Bitmap bitmap(width, static_cast<int>(std::ceil(width * Size().y / Size().x)));
        face_->Paint(bitmap, code_, outline_, corner_, Size());
        return bitmap;
    }

private:
    std::shared_ptr<const Face> face_;
    char32_t code_;
    float outline_;
    Vec2 corner_;
};

Font::Font(std::string file) : face_(std::make_shared<const Face>(std::move(file))) {}

float Font::CapHeight() const {
    return face_->capHeight;
}

bool Font::Has(char32_t code) const {
    return face_->Has(code);
}

float Font::Advance(char32_t code, char32_t next) const {
    const auto [entry, isNew] = advances_.try_emplace({code, next});
    if (isNew) entry->second = face_->Advance(code, next);
    return entry->second;
}

const Font::Glyph& Font::GlyphFor(char32_t code, float outline) const {
    const auto steps = static_cast<std::uint64_t>(std::lround(std::clamp(outline, 0.f, 1.f) * kOutlineSteps));
    const auto [entry, isNew] = glyphs_.try_emplace(steps << 32 | code);
    if (!isNew) return entry->second;

    const float rounded = steps / kOutlineSteps;
    const auto [low, high] = face_->Bounds(code, rounded + kMargin);
    if (low != high) entry->second = {std::make_shared<GlyphArtwork>(face_, code, rounded, low, high - low), low};
    return entry->second;
}

}  // namespace pelora

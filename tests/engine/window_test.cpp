/*
 * Draws into an offscreen window and judges the outcome by pixels read back, draw calls and
 * texture bytes. Tests place nodes in a shared scene, change them and draw with Present or
 * ReadPixels. Two of them compare a partial repaint byte for byte with a full one, forced by
 * switching the camera's background and back. The last test needs no window and gives
 * DamageBetween hand-made footprints.
 */
#include "engine/graphics/window.h"

#include <cstring>

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render/damage.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "support/drawing_test.h"

namespace pelora {
namespace {

class WindowTest : public DrawingTest {
protected:
    // Points are in screen units: a 1080 by 1920 screen fits 600 by 960 pixels at scale 0.5,
    // filling 540 columns and leaving 60 for the letterbox.
    static std::string ColorAt(const Texture& shot, Vec2 screenPoint) {
        const Vec2i pixel(Display::Ins().ScreenToPixel(screenPoint));
        return shot.PixelAt(pixel.x, pixel.y).ToHtml();
    }

    Window window{{.width = 600, .height = 960, .offscreen = true}};
};

TEST_F(WindowTest, DrawsTrueColoursWithCleanEdgesInsideTheLetterbox) {
    AddPicture("dot", R"(<circle cx="32" cy="32" r="25" fill="#fff"/>)");
    canvas->Add<Image>();
    Box(*canvas, {-200, 0}, {300, 100}).Add<Image>(Sprite("red"));
    Box(*canvas, {100, 0}, {300, 100}).Add<Image>(Sprite("blue"));
    Box(*canvas, {400, 0}, {100, 100}).Add<Image>(Sprite("red")).grayscale = true;
    // The second texel is black at alpha 128 and lies over the white canvas image, so it gives 255
    // * (1 - 128 / 255) = 127, or 7F.
    Box(*canvas, {500, 0}, {100, 100}).Add<Image>(Sprite(Texture(1, 2, {0, 255, 0, 255, 0, 0, 0, 128})));
    auto& flashing = Box(*canvas, {700, 0}, {100, 100}).Add<SpriteRenderer>("blue");
    flashing.flashAmount = 0.2f;
    Node& dot = Box(*canvas, {101, 501}, {333, 333});
    dot.Add<Image>(Sprite("dot"));
    dot.SetLocalRotation(20);

    const Texture shot = window.ReadPixels();
    // The point at x -20 is inside the red box but off the screen, so red must not show there.
    // Grey from pure red is 0.299 * 255 = 76, or 4C; a flash of 0.2 lifts the empty channels of
    // blue to 0.2 * 255 = 51, or 33.
    const std::pair<Vec2, const char*> cases[] = {
        {{-20, 50}, "#5A3420"}, {{99, 99}, "#FF0000"}, {{101, 1}, "#0000FF"},  {{450, 50}, "#4C4C4C"},
        {{550, 95}, "#00FF00"}, {{550, 5}, "#7F7F7F"}, {{750, 50}, "#3333FF"}, {{1079, 1919}, "#FFFFFF"},
    };
    for (const auto& [point, color] : cases) EXPECT_EQ(ColorAt(shot, point), color) << point.x << ", " << point.y;
    // White on white hides the circle's edge only if the transparent texels around it blend in no
    // black. Steps of 2 units visit neighbouring pixels at scale 0.5.
    for (float x = 50; x < 500; x += 2) ASSERT_EQ(ColorAt(shot, {x, 600}), "#FFFFFF") << "a dark fringe at " << x;
}

TEST_F(WindowTest, RedrawsOnlyUntilAChangedPictureIsSharp) {
    AddPicture("half", R"(<rect width="32" height="64"/>)");
    Node& node = Box(*canvas, {200, 200}, {400, 400});
    node.Add<Image>(Sprite("half"));
    EXPECT_TRUE(window.Present());
    EXPECT_FALSE(window.Present());

    node.SetLocalScale(1.3f);
    // The bound of 10 makes a window that never settles fail instead of looping for ever.
    int frames = 0;
    while (window.Present()) ASSERT_LT(++frames, 10);
    EXPECT_GT(frames, 1) << "the old raster stands in until the size has settled";

    node.SetLocalScale(4);
    // No Present comes between the new scale and this read, yet the edge at x 400 must be sharp
    // enough for pure colours 3 units to either side.
    const Texture shot = window.ReadPixels();
    EXPECT_EQ(ColorAt(shot, {397, 400}), "#000000");
    EXPECT_EQ(ColorAt(shot, {403, 400}), "#FFF4E2");
}

TEST_F(WindowTest, BatchesABusyFrameIntoFewDrawCalls) {
    for (int i = 0; i < 400; ++i) {
        Node& node = Node::Create("sprite");
        node.Add<SpriteRenderer>(i % 2 ? "red" : "blue", i % 7);
        node.SetPosition(Vec2(i % 20 - 10, i / 20 - 10) * 0.7f);
    }
    for (int i = 0; i < 30; ++i) {
        Node& row = Box(*canvas, {100, 60 * i}, {500, 50});
        row.Add<Image>(kBlack);
        row.Add<Label>(fmt::format("Level {}", i), TextStyle{.size = 20.f + i}).outline.width = 3;
    }
    ASSERT_TRUE(window.Present());
    // The frame holds 400 sprites, 30 black boxes and 30 labels in sizes 20 to 49. A call for each
    // switch between box and label would alone cost about 60.
    EXPECT_LE(window.DrawCalls(), 20);
}

TEST_F(WindowTest, ForgetsPicturesThatAreNoLongerShown) {
    // Beside the changing picture, so that both are repainted as one.
    Box(*canvas, {200, 150}, {50, 50}).Add<Image>(Sprite("blue"));
    auto& image = Box(*canvas, {200, 200}, {780, 780}).Add<Image>();
    // 390 pixels are 780 units at scale 0.5. At 4 bytes a pixel one picture takes 608,400 bytes,
    // so keeping them all would pass the 16,777,216 allowed by the 28th of 35.
    std::vector<std::uint8_t> grey(std::size_t{390} * 390 * Texture::kBytesPerPixel, 128);
    for (int i = 0; i < 35; ++i) {
        image.sprite = Sprite(Texture(390, 390, grey));
        window.Present();
        ASSERT_LE(window.TextureBytes(), 16u << 20);
        ASSERT_LE(window.DrawCalls(), 2) << "a full page must not split the batch";
    }
    EXPECT_EQ(ColorAt(window.ReadPixels(), {225, 175}), "#0000FF");
}

TEST_F(WindowTest, RepaintingWhatChangedGivesTheSamePixelsAsRepaintingAll) {
    // At half opacity, painting the dot again over pixels that were not cleared first would change
    // its colour.
    AddPicture("dot", R"(<circle cx="40" cy="20" r="15" fill="#0f0" opacity="0.5"/>)");
    auto& camera = Node::Create("camera").Add<Camera>();
    Node& red = Box(*canvas, {100, 100}, {300, 300});
    red.Add<Image>(Sprite("red"));
    Node& dot = Box(*canvas, {151, 251}, {300, 300});
    auto& dotImage = dot.Add<Image>(Sprite("dot"));
    auto& label = Box(*canvas, {100, 300}, {400, 100}).Add<Label>("Score 10");

    // The changes add up: red stays hidden from the fourth on. The last one alters two distant
    // places in one frame.
    const std::function<void()> changes[] = {
        [&] { dot.SetLocalRotation(33); },
        [&] { red.SetAsLastSibling(); },
        [&] { label.SetText("Score 9"); },
        [&] { red.SetActive(false); },
        [&] { dotImage.sprite = "blue"; },
        [&] { dot.SetPosition({1070, -3}); },
        [&] {
            label.SetText("Score 8");
            dot.SetPosition({100, 1500});
        },
    };
    for (const auto& change : changes) {
        window.ReadPixels();
        change();
        const Texture repainted = window.ReadPixels();
        // A new background touches the whole screen; the check at an empty spot proves that black
        // arrived before the old colour returns.
        camera.background = kBlack;
        ASSERT_EQ(ColorAt(window.ReadPixels(), {900, 1800}), "#000000");
        camera.background = Camera::kDefaultBackground;
        EXPECT_TRUE(
            std::memcmp(repainted.Pixels().data(), window.ReadPixels().Pixels().data(), repainted.Pixels().size()) == 0)
            << "change " << &change - changes;
    }
}

TEST_F(WindowTest, RepaintingUnderAFadingVeilGivesTheSamePixelsAsRepaintingAll) {
    auto& camera = Node::Create("camera").Add<Camera>();
    for (int i = 0; i < 40; ++i)
        Box(*canvas, {25.f * i, 45.f * i}, {200, 200}).Add<Image>(Sprite(i % 2 ? "red" : "blue"));
    auto& veil = Box(*canvas, {0, 0}, kScreenSize).Add<Image>(kBlack);
    Node& front = Box(*canvas, {300, 300}, {100, 100});
    front.Add<Image>(Sprite("blue"));

    Texture repainted;
    for (const float alpha : {0.6f, 0.5f, 0.4f, 0.3f}) {
        veil.color.a = alpha;
        front.SetPosition(front.Position() + Vec2(50, 20));
        repainted = window.ReadPixels();
    }
    camera.background = kBlack;
    window.ReadPixels();
    camera.background = Camera::kDefaultBackground;
    EXPECT_TRUE(
        std::memcmp(repainted.Pixels().data(), window.ReadPixels().Pixels().data(), repainted.Pixels().size()) == 0);
}

TEST(DamageTest, RepaintsDistantChangesApartAndNearOnesTogether) {
    const auto at = [](float x, float y, std::size_t hash) { return Footprint{hash, {{x, y}, {x + 10, y + 10}}}; };
    // Two shapes move a little, one stays, and one far away goes.
    const std::vector<Footprint> before{at(0, 0, 1), at(15, 0, 2), at(500, 500, 3), at(900, 900, 4)};
    const std::vector<Footprint> after{at(2, 0, 5), at(17, 0, 6), at(500, 500, 3)};
    // The first two squares sweep x 0 to 12 and 15 to 27, and the gap of 3 is small enough to join
    // them. Hash 3 is unchanged and adds nothing; the vanished square damages the place it left.
    EXPECT_THAT(DamageBetween(before, after),
                testing::UnorderedElementsAre(Rect{{0, 0}, {27, 10}}, Rect{{900, 900}, {910, 910}}));
    EXPECT_TRUE(DamageBetween(after, after).empty());

    std::vector<Footprint> scattered;
    for (int i = 0; i < 20; ++i) scattered.push_back(at(i * 300 % 1000, i * 170 % 1000, 100 + i));
    const std::vector<Rect> damage = DamageBetween(after, scattered);
    // Three squares go and 20 come while the number of areas is capped, so joining may cover too
    // much but must not lose a shape.
    EXPECT_LE(damage.size(), kMostDamagedAreas);
    for (const Footprint& shape : scattered) {
        EXPECT_TRUE(std::ranges::any_of(damage, [&](const Rect& area) {
            return area.Contains(shape.bounds.min) && area.Contains(shape.bounds.max);
        })) << shape.hash;
    }
}

}  // namespace
}  // namespace pelora

/*
 * Builds small scenes of sprites, images, masks, cameras and particles and checks what would be
 * drawn, without looking at a screen. Most tests change a node or component, call BuildDrawList
 * directly or through a helper, and compare the order, bounds, colours or area of its shapes. The
 * rest check the sources of those shapes: window scaling, picture sizes, PNG bytes and downscaled
 * bitmaps. Expected numbers rest on a layout of 1080 by 1920 units with y growing upwards.
 */
#include "engine/data/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/render/artwork.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/visual_tweens.h"
#include "support/drawing_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class GraphicsTest : public DrawingTest {
protected:
    /// Tests tell shapes apart by how red they are.
    static Color Marked(int mark) { return Color::Hex(mark << 16); }

    // Gives the red values in drawing order, so a test can compare the whole order at once. A mark
    // has to stay within 0 to 255 to fit the red byte.
    static std::vector<int> Marks() {
        std::vector<int> marks;
        for (const DrawList::Shape& shape : BuildDrawList().shapes) marks.push_back(shape.color.r);
        return marks;
    }

    static SpriteRenderer& AddSprite(Node& parent, int order, int mark) {
        auto& sprite = parent.AddChild("sprite").Add<SpriteRenderer>("red", order);
        sprite.color = Marked(mark);
        return sprite;
    }

    // Adds up the area of the shapes, which catches a wrong outline whose bounds happen to be
    // right. Overlapping shapes count in full, so five particles on one spot still give five
    // areas.
    static float DrawnArea() {
        const DrawList list = BuildDrawList();
        float area = 0;
        const DrawList::Vertex* corners = list.vertices.data();
        for (const DrawList::Shape& shape : list.shapes) {
            // Splits the shape into a fan of triangles around its first corner: four corners give
            // 0-1-2 and 0-2-3. Each adds half its cross product, made positive so that mirrored
            // shapes count too.
            for (int i = 2; i < shape.vertexCount; ++i) {
                const Vec2 a = corners[i - 1].position - corners[0].position;
                const Vec2 b = corners[i].position - corners[0].position;
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
            // The shapes share one vertex list, laid end to end, so the next shape starts where
            // this one stops.
            corners += shape.vertexCount;
        }
        return area;
    }
};

TEST_F(GraphicsTest, ConvertsPixelsThroughTheLetterbox) {
    Display& display = Display::Ins();
    // The height limits the scale: 960 / 1920 = 0.5. The layout is then 540 pixels wide and leaves
    // bars of (1000 - 540) / 2 = 230 at the sides. Pixel y grows downwards, so the layout's origin
    // lies at pixel row 960.
    display.SetSize(1000, 960);
    EXPECT_EQ(display.CanvasScale(), 0.5f);
    EXPECT_EQ(display.PixelToScreen({230, 960}), Vec2(0, 0));
    EXPECT_EQ(display.ScreenToPixel(kScreenSize), Vec2(770, 0));

    display.SetSize(540, 1000);
    EXPECT_EQ(display.PixelToScreen({540, 20}), kScreenSize);
    // A window without size must not lead to a division by zero.
    display.SetSize(0, 0);
    EXPECT_TRUE(std::isfinite(display.PixelToScreen({5, 5}).x));
}

TEST_F(GraphicsTest, SpritesKnowTheirSizeAndReportAMissingPictureOnce) {
    // The search for width must not stop at stroke-width, and has to cope with a line break, a
    // fraction and a px ending.
    Content::Ins().Override("art/odd.svg", "<?xml?><svg stroke-width='9'\n height='30.5' width='20px'></svg>");
    Content::Ins().Override("art/sizeless.svg", "<svg width=");
    EXPECT_EQ(Sprite("odd").Size(), Vec2(20, 30.5f));
    EXPECT_EQ(Sprite(Texture(3, 2)).Size(), Vec2(3, 2));
    for (const Sprite& sprite : {Sprite(), Sprite("sizeless"), Sprite("nowhere")}) EXPECT_FALSE(sprite.Exists());
    // Asking for a size or for existence logs nothing; the message comes with the first drawing,
    // and the second drawing does not repeat it.
    EXPECT_TRUE(Log::History().empty());

    Box(*canvas, {0, 0}, {50, 50}).Add<Image>(Sprite("nowhere"));
    EXPECT_TRUE(BuildDrawList().shapes.empty());
    BuildDrawList();
    EXPECT_TRUE(Logged("nowhere"));
    EXPECT_EQ(Log::History().size(), 1u);
}

TEST_F(GraphicsTest, TexturesSurvivePngAndRefuseBadBytes) {
    const Texture texture(2, 1, {255, 0, 0, 255, 10, 20, 30, 40});
    const std::string png = texture.EncodePng();
    const Texture decoded = Texture::Decode(png).value();
    EXPECT_EQ(decoded.Width(), 2);
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), texture.Pixels()));

    // The cut at 40 bytes leaves the PNG signature and header whole but loses the pixels.
    for (const std::string& bad : {std::string(), png.substr(0, 40), std::string("<svg width='1' height='1'/>")}) {
        EXPECT_FALSE(Texture::Decode(bad));
    }
    EXPECT_THROW(Texture(2, 2, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(Texture(-1, 2), std::invalid_argument);
}

TEST_F(GraphicsTest, ATextureShownAtHalfItsSizeOrLessIsAveragedWithoutDarkEdges) {
    // Left: three red pixels and a clear one. Right: two white ones and two grey.
    const Texture texture(4, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255, 100, 100, 100, 255,
                                 0,   0, 0, 0,   255, 0, 0, 255, 255, 255, 255, 255, 100, 100, 100, 255});
    // The four left pixels average to 255 * 3 / 4 = 191 in both red and alpha, so the colour is
    // premultiplied and the clear pixel does not darken it. On the right, (255 + 255 + 100 + 100)
    // / 4 = 177.5 rounds to 178.
    for (const int width : {1, 2}) {
        const Bitmap shown = Sprite(texture).Load()->Rasterize(width);
        ASSERT_EQ(shown.width, 2);
        ASSERT_EQ(shown.height, 1);
        EXPECT_EQ(shown.At(0, 0), (Pixel{191, 0, 0, 191}));
        EXPECT_EQ(shown.At(1, 0), (Pixel{178, 178, 178, 255}));
    }
    EXPECT_EQ(Sprite(texture).Load()->Rasterize(3).width, 4);
}

TEST_F(GraphicsTest, DrawsBackCanvasesThenTheSortedWorldThenFrontCanvases) {
    // The marks 1 to 8 are the expected places. This box is created first, yet comes last because
    // its own canvas has order 5.
    Node& lifted = Box(*canvas, {0, 0}, {10, 10});
    lifted.Add<Canvas>(5);
    lifted.Add<Image>(Marked(8));
    Box(*canvas, {0, 0}, {10, 10}).Add<Image>(Marked(7));

    Node& scene = Node::Create("scene");
    AddSprite(scene, 3, 5);
    AddSprite(scene, 3, 6);
    Node& group = scene.AddChild("group");
    // The group takes part in the world's sorting as a whole, with order 2. The 100 and -100 of
    // its sprites count only inside it, so both stay between -50 and 3.
    group.Add<SortingGroup>(2);
    AddSprite(group, 100, 4);
    AddSprite(group, -100, 3);
    AddSprite(scene, -50, 2);
    Node& back = Node::Create("back");
    back.Add<Canvas>(-1);
    back.Add<Image>(Marked(1));

    // None of these four may be drawn: a disabled sprite, an inactive node, a sprite out of view
    // and an image under no canvas.
    AddSprite(scene, 0, 90).SetEnabled(false);
    AddSprite(scene, 0, 91).GetNode().SetActive(false);
    AddSprite(scene, 0, 92).GetNode().SetPosition({100, 0});
    Box(scene, {0, 0}, {10, 10}).Add<Image>(Marked(93));
    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(GraphicsTest, TheMainCameraPlacesTheWorldOnTheScreen) {
    auto& sprite = AddSprite(Node::Create("scene"), 0, 1);
    sprite.GetNode().SetPosition({2, 1});
    EXPECT_EQ(DrawnBounds(), Rect::FromCenter({540 + 128, 960 + 64}, {64, 64}));

    Node::Create("Side").Add<Camera>().isMain = false;
    auto& camera = Node::Create("Main Camera").Add<Camera>();
    camera.GetNode().SetPosition({2, 0});
    // Half the screen height over the size gives 960 / 7.5 = 128 pixels a unit, twice the 64 used
    // without a camera. The sprite's origin lands at (540, 1088), and the flip around its left
    // pivot makes it reach left to 412.
    camera.orthographicSize = 7.5f;
    sprite.pivot = {0, 0};
    sprite.flipX = true;
    EXPECT_EQ(DrawnBounds(), (Rect{{412, 1088}, {540, 1216}}));
    EXPECT_EQ(camera.ScreenToWorld({540, 1088}), Vec2(2, 1));
    // What lies on the side the normal points to is kept: the lower quarter, 0.25 * 128 = 32
    // pixels high.
    sprite.cuts = {{.point = {0, 0.25f}, .normal = {0, -1}}};
    EXPECT_EQ(DrawnBounds(), (Rect{{412, 1088}, {540, 1120}}));

    camera.GetNode().DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_NE(Camera::Named("Side"), nullptr);
}

TEST_F(GraphicsTest, MasksAndGroupsReachAllThatIsBelowThem) {
    Node& outer = Box(*canvas, {100, 100}, {100, 100});
    outer.SetLocalScale({-1, 1});
    outer.Add<Mask>();
    auto& outerGroup = outer.Add<CanvasGroup>();
    Node& inner = Box(outer, {150, 150}, {100, 100});
    inner.Add<Mask>();
    inner.Add<CanvasGroup>().alpha = outerGroup.alpha = 0.5f;
    Node& leaf = Box(inner, {0, 0}, {900, 900});
    leaf.Add<Image>();

    EXPECT_EQ(DrawnBounds(), (Rect{{150, 150}, {200, 200}}));
    // The alphas multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64. The colour is premultiplied, so
    // white has 64 in all four channels.
    EXPECT_EQ(BuildDrawList().shapes.at(0).color, (Pixel{64, 64, 64, 64}));
    EXPECT_TRUE(Mask::Shows(leaf, {160, 160}));
    EXPECT_FALSE(Mask::Shows(leaf, {220, 160}));

    outerGroup.interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));
    TweenFade(outerGroup, 0, 0.1);
    RunSeconds(0.2);
    EXPECT_TRUE(BuildDrawList().shapes.empty());
}

TEST_F(GraphicsTest, FillsShowTheirShareFromTheirOrigin) {
    auto& image = Box(*canvas, {0, 0}, {200, 200}).Add<Image>(Sprite("red"));
    // A quarter clockwise from the top is the upper right quadrant. The last case touches all four
    // sides, so only its area, 40000 * 0.875 = 35000, shows the missing eighth.
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Rect bounds;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {{0, 0}, {50, 200}}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {{150, 0}, {200, 200}}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {{0, 100}, {200, 200}}},
        {FillMethod::Radial, FillOrigin::Top, true, 0.25f, {{100, 100}, {200, 200}}},
        {FillMethod::Radial, FillOrigin::Bottom, false, 0.5f, {{100, 0}, {200, 200}}},
        {FillMethod::Radial, FillOrigin::Left, true, 0.875f, {{0, 0}, {200, 200}}},
    };
    for (const auto& each : cases) {
        image.fillMethod = each.method;
        image.fillOrigin = each.origin;
        image.fillClockwise = each.clockwise;
        image.fillAmount = each.amount;
        EXPECT_EQ(DrawnBounds(), each.bounds) << "case " << &each - cases;
        EXPECT_NEAR(DrawnArea(), 200 * 200 * each.amount, 1) << "case " << &each - cases;
    }
}

TEST_F(GraphicsTest, ImagesSliceTileOrKeepTheirShape) {
    Content::Ins().Override("art/frame.svg", R"(<svg width="64" height="64" data-slice="10 20 30 5"/>)");
    auto& image = Box(*canvas, {0, 0}, {200, 100}).Add<Image>(Sprite("frame"));
    const DrawList sliced = BuildDrawList();
    ASSERT_EQ(sliced.shapes.size(), 9u);
    // The centre is the fifth of the nine pieces, and each piece has four corners.
    constexpr std::size_t kCorners = 4;
    // The slices are read as left, top, right, bottom. In a box of 200 by 100 the centre runs from
    // (10, 5) to (200 - 30, 100 - 20), and in the picture to (64 - 30, 64 - 20).
    const std::size_t centre = 4 * kCorners;
    EXPECT_EQ(sliced.vertices[centre], (DrawList::Vertex{{10, 5}, Vec2(10, 5) / 64.f}));
    EXPECT_EQ(sliced.vertices[centre + 2], (DrawList::Vertex{{170, 80}, Vec2(34, 44) / 64.f}));

    // Tiles of 64 need four columns for 200 and two rows for 100, the last of each cut short.
    image.type = ImageType::Tiled;
    EXPECT_EQ(BuildDrawList().shapes.size(), 8u);
    EXPECT_NEAR(DrawnArea(), 200 * 100, 1);

    image.type = ImageType::Simple;
    image.preserveAspect = true;
    EXPECT_EQ(DrawnBounds(), (Rect{{50, 0}, {150, 100}}));
}

TEST_F(GraphicsTest, ParticlesComeAtTheirRateAndFinishOnce) {
    // In 0.5 seconds a rate of 21 gives 10.5, so ten particles join the burst of five. The tenth
    // is due at 0.476 and the eleventh at 0.524, both clear of the end, so frame timing cannot
    // change the count.
    const ParticleStyle style{
        .sprites = {"red"}, .burst = 5, .rate = 21, .duration = 0.5f, .lifetime = {1}, .speed = {0}};
    auto& emitter = Node::Create("sparks").Add<ParticleEmitter>(style);
    int finished = 0;
    emitter.onFinished.Add(*this, [&] { ++finished; });
    EXPECT_EQ(emitter.ParticleCount(), 5);
    EXPECT_NEAR(DrawnArea(), 5 * 64 * 64, 2);

    RunSeconds(0.9);
    EXPECT_EQ(emitter.ParticleCount(), 15);
    EXPECT_EQ(finished, 0);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);

    // The first emitter's particles are gone by now, so the area is that of the new burst alone.
    canvas->Add<ParticleEmitter>(style);
    EXPECT_NEAR(DrawnArea(), 5 * 64 * 64, 2) << "as large under a canvas as in the world";
}

}  // namespace
}  // namespace pelora

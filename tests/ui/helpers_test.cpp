/*
 * Checks the layout, safe area, link, spline and frame rate helpers on bare nodes, mostly by
 * comparing positions and sizes. Layout changes and display changes are picked up when frames run,
 * so the number of frames between a change and its check is part of what is tested. Setters that
 * act at once are checked with no frame in between.
 */
#include "platform/local/local_device.h"
#include "ui/helpers/catmull_rom_spline.h"
#include "ui/helpers/fps_display.h"
#include "ui/helpers/layout_helpers.h"
#include "ui/helpers/open_hyper_link.h"
#include "ui/helpers/safe_area.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;
using HelpersTest = WidgetTest;

TEST_F(HelpersTest, AShortLastLineIsCentredAndMirroredWithinItself) {
    using Corner = GridLayoutGroup::Corner;
    Node& node = Node::Create("Grid");
    node.SetSize({300, 200});
    auto& grid = node.Add<GridLayoutGroupExt>();
    grid.alignment = kCenter;
    for (int i = 0; i < 5; ++i) node.AddChild("Cell");

    for (const auto& [corner, x] : {std::pair{Corner::UpperLeft, -50.0f}, {Corner::UpperRight, 50.0f}}) {
        grid.startCorner = corner;
        Layout::Rebuild(node);
        // Three cells of 100 fit into the width of 300, so cells 3 and 4 form the last line.
        // Centred, they lie at -50 and 50, and starting from the right swaps the two.
        EXPECT_EQ(node.Child(3).Position(), Vec2(x, -50));
        EXPECT_EQ(node.Child(4).Position(), Vec2(-x, -50));
    }
}

TEST_F(HelpersTest, AFitterChangedInsideALayoutPassRebuildsAFrameLater) {
    // Changes the fitter from within a layout pass, when a rebuild cannot be started straight
    // away.
    struct Meddler final : LayoutController {
        void SetLayoutHorizontal() override {}
        void SetLayoutVertical() override { fitter->SetVerticalFit(FitMode::PreferredSize); }
        Handle<FixContentSizeFitter> fitter;
    };
    Node& node = Node::Create("Fitted");
    node.Add<LayoutElement>().preferredHeight = 70;
    auto& fitter = node.Add<FixContentSizeFitter>();
    // Lets the first layout of the fitter finish, so that the frames counted below belong to the
    // change alone.
    RunFrames(2);
    Node::Create("Meddler").Add<Meddler>().fitter = fitter;
    RunFrames();
    // The pass that made the change leaves the height at 0. The rebuild it asked for comes with
    // the next frame.
    EXPECT_EQ(node.Size().y, 0);
    RunFrames();
    EXPECT_EQ(node.Size().y, 70);
}

TEST_F(HelpersTest, AFitterFitsAnAxisOnceItsModeIsChanged) {
    Node& node = Node::Create("Fitted");
    auto& preferred = node.Add<LayoutElement>();
    preferred.preferredWidth = 90;
    preferred.preferredHeight = 70;
    auto& fitter = node.Add<FixContentSizeFitter>();
    RunFrames(2);
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    RunFrames();
    // The height stays 0 because its mode has not been changed, although a preferred height is
    // set.
    EXPECT_EQ(node.Size(), Vec2(90, 0));
    fitter.SetVerticalFit(FitMode::PreferredSize);
    RunFrames();
    EXPECT_EQ(node.Size(), Vec2(90, 70));
}

TEST_F(HelpersTest, APanelKeepsToTheSafeAreaAndBackdropsReachTheEdges) {
    Handle<SafeArea> panel;
    Handle<Node> backdrop, square;
    Build([&](Node& root) {
        panel = Box(root).Add<SafeArea>();
        backdrop = Box(panel->GetNode());
        backdrop->Add<InvertSafeArea>().useNormal = true;
        square = Box(root).Size(10, 1920).At(30, 30);
        square->Add<KeepSquareRatio>();
    });
    EXPECT_FALSE(panel->ApplyingSafeArea());
    // The longer side of 10 by 1920 sets the square, and the offset of 30 gives way to the middle
    // of the screen.
    EXPECT_EQ(square->WorldRect(), Rect::FromCenter(kScreenSize / 2.0f, {1920, 1920}));

    const Rect safe{{0, 120}, {1080, 1680}};
    // The second area holds a NaN and must be ignored, so the panel keeps the bounds from the
    // first round.
    for (const Rect& area : {safe, Rect{{0, NAN}, {1, 1}}}) {
        Display::Ins().SetSafeArea(area);
        RunFrames();
        EXPECT_EQ(panel->GetNode().WorldRect(), safe);
        EXPECT_EQ(backdrop->WorldRect(), (Rect{{}, kScreenSize}));
    }
    EXPECT_TRUE(panel->ApplyingSafeArea());
    // Replaces the NaN area before the setters below, which fit the panel at once without waiting
    // for a frame.
    Display::Ins().SetSafeArea(safe);
    panel->SetApplyTop(false);
    // Without the top inset the panel runs from 120 up to the full 1920 instead of 1680. The
    // bottom inset goes next.
    EXPECT_EQ(panel->GetNode().WorldRect(), (Rect{safe.min, kScreenSize}));
    panel->SetApplyBottom(false);
    EXPECT_EQ(panel->GetNode().WorldRect(), (Rect{{}, kScreenSize}));
}

TEST_F(HelpersTest, ALinkLightsUpUnderThePointerAndOpensOnAClick) {
    Handle<Label> label;
    Build([&](Node& root) {
        label = Text(root, "<link=https://a.example>AA</link> and <link=https://b.example>BB</link>");
        label->GetNode().Add<OpenHyperLink>();
    });
    const Color plain = label->CharacterColor(0), lit = Color::Hex(0x3C78FF);
    const auto at = [&](int caret) { return label->GetNode().LocalToWorld(label->CaretAt(caret).Center()); };

    PointerMove(at(1));
    // Tags take no index: the visible text is "AA and BB", so 1 lies in the first link and 7 and 8
    // in the second.
    EXPECT_EQ(std::pair(label->CharacterColor(1), label->CharacterColor(7)), std::pair(lit, plain));
    PointerMove(at(8));
    EXPECT_EQ(std::pair(label->CharacterColor(1), label->CharacterColor(7)), std::pair(plain, lit));
    Tap(at(8));
    label->SetText("No link any more");
    // The old link ranges must be gone with the old text, so this tap adds nothing to the opened
    // addresses.
    Tap(at(4));
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(), testing::ElementsAre("https://b.example"));
}

TEST_F(HelpersTest, AFollowerPassesEveryPointOfALoopAndStopsOnAnOpenSpline) {
    const Vec2 corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    auto& spline = Node::Create("Spline").Add<CatmullRomSpline>();
    for (const Vec2& corner : corners) spline.GetNode().AddChild("Point").Add<Point>().GetNode().SetPosition(corner);
    auto& follower = Node::Create("Follower").Add<CatmullRomSplineController>();
    follower.smoothTime = 0.05f;
    const auto reaches = [&](int corner) {
        return RunUntil([&] { return glm::distance(follower.GetNode().Position(), corners[corner]) < 0.01f; });
    };

    using enum CatmullRomSplineController::UpdateType;
    for (const auto type : {Update, LateUpdate, FixedStep}) {
        follower.updateType = type;
        follower.SetCatmullRomSpline(spline);
        // A loop passes the first corner last, which proves that the closing stretch from 3 back
        // to 0 is travelled too.
        for (const int corner : {1, 2, 3, 0}) EXPECT_TRUE(reaches(corner)) << corner;
    }
    spline.isLooping = false;
    follower.SetCatmullRomSpline(spline);
    // On an open spline the two outer points only shape the curve, so the way ends at corner 2 and
    // the follower then lets go of its target.
    EXPECT_TRUE(reaches(2));
    RunSeconds(1);
    EXPECT_FALSE(follower.Target());
}

TEST_F(HelpersTest, APointIsNoisyOnlyOnItsNoisyAxesAndMeasuresFromItsPlace) {
    Node& spline = Node::Create("Spline");
    auto& near = spline.AddChild("Near").Add<Point>();
    auto& far = spline.AddChild("Far").Add<Point>();
    spline.SetPosition({100, 100});
    far.GetNode().SetLocalPosition({3, 4});
    // The offset (3, 4) gives a distance of 5. The parent at (100, 100) moves both points and does
    // not change it.
    EXPECT_EQ(near.Distance(far), 5);
    EXPECT_EQ(far.GetPosition(), Vec2(103, 104));

    far.useNoise = true;
    far.noiseRadius = 2;
    far.noiseY = true;
    std::set<float> ys;
    for (int draw = 0; draw < 20; ++draw) {
        const Vec2 at = far.GetPosition();
        EXPECT_EQ(at.x, 103);
        EXPECT_LE(std::abs(at.y - 104), 2);
        ys.insert(at.y);
    }
    // More than one height shows that the noise is drawn anew on each call and not fixed once.
    EXPECT_GT(ys.size(), 1u);
}

TEST_F(HelpersTest, TheOverlayShowsTheSmoothedFrameRate) {
    Node::Create("Debug").Add<FPSDisplay>();
    RunSeconds(2);
    // A frame at 60 per second lasts 1000 / 60 = 16.7 ms. The two seconds before this give the
    // average time to settle.
    EXPECT_EQ(Texts(SceneRoot()), "16.7 ms 60/60 fps\n(1080,1920)|0 DPI");
}

}  // namespace
}  // namespace pelora

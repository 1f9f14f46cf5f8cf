#include "engine/graphics/camera.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "foundation/helpers/geometry_ext.h"
#include "foundation/scene/rect_transorm_ext.h"
#include "foundation/scene/scene_object_ext.h"
#include "foundation/scene/scroll_rect_extensions.h"
#include "foundation/scene/tween_ext.h"
#include "support/world_test.h"

namespace pelora {
namespace {

class SceneHelpersTest : public WorldTest {
protected:
    SceneHelpersTest() { parent.SetSize({200, 100}); }

    Node& parent = Node::Create("Parent");
    Node& child = parent.AddChild("child");
};

TEST_F(SceneHelpersTest, RemovesChildrenByPathAndComponentsByType) {
    const Handle icon = child.AddChild("icon");
    TransformExtension::RemoveChild(parent, "icon/child");
    EXPECT_EQ(SceneObjectExt::Find(parent, "child/icon"), icon.Get());
    TransformExtension::RemoveChild(parent, "child/icon");
    const Handle plain = child.Add<Component>();
    child.Add<LayoutElement>();
    child.Add<LayoutElement>();
    SceneObjectExt::RemoveComponent<LayoutElement>(child);
    RunFrames();
    EXPECT_FALSE(icon);
    EXPECT_EQ(child.AllComponents().size(), 2u);

    SceneObjectExt::CallInNextFrame(*plain, [&] { SceneObjectExt::RemoveAllComponents(child); });
    EXPECT_TRUE(plain);
    RunFrames();
    EXPECT_TRUE(child.AllComponents().empty());
    SceneObjectExt::Destroy(parent.AddChild("second").Add<Component>());
    child.AddChild("third");
    SceneObjectExt::RemoveAllChildren(child.Add<Component>());
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(child.ChildCount(), 0);
    SceneObjectExt::RemoveAllChildren(parent);
    EXPECT_TRUE(SceneObjectExt::FindAllChildren(parent).empty());
}

TEST_F(SceneHelpersTest, PresetsPlaceARectangleInItsParent) {
    using namespace RectTransormExt;
    const std::pair<std::function<void()>, Rect> cases[] = {
        {[&] { MidStretch(child, 20, 5); }, {{-100, -5}, {100, 15}}},
        {[&] { TopLeft(child, {20, 10}, {5, -5}); }, {{-95, 35}, {-75, 45}}},
        {[&] { BottomRight(child, {20, 10}); }, {{80, -50}, {100, -40}}},
        {[&] { TopStretch(child); }, {{-100, 40}, {100, 50}}},
        {[&] { BottomStretch(child, 20, 5); }, {{-100, -45}, {100, -25}}},
        {[&] { RightStretch(child); }, {{-100, -50}, {-70, 50}}},
        {[&] { child.SetLocalScale(3), FitParent(child); }, {{-100, -50}, {100, 50}}},
    };
    for (int index = 0; const auto& [preset, expected] : cases) {
        preset();
        EXPECT_EQ(child.WorldRect(), expected) << "case " << index++;
    }
}

TEST_F(SceneHelpersTest, ConvertsAWorldPositionIntoAnInterfaceRectangle) {
    const auto& camera = Node::Create("Camera").Add<Camera>();
    Node& dish = Node::Create("Dish");
    dish.SetPosition({1, 2});
    parent.SetPosition(kScreenSize / 2.0f);
    EXPECT_EQ(RectTransormExt::ConvertToPositionOfTarget(dish, &camera, parent, nullptr), Vec2(64, 128));
}

TEST_F(SceneHelpersTest, ScrollsARowToTheTopButNotPastTheEnd) {
    parent.SetPivot({0.5f, 1});
    RectTransormExt::TopStretch(child, 1010);
    child.Add<VerticalLayoutGroup>().padding.top = 10;
    for (int i = 0; i < 20; ++i) RectTransormExt::TopCenter(child.AddChild(std::to_string(i)), {200, 50});
    auto& view = parent.Add<ScrollView>();
    view.content = child;

    ScrollRectExtensions::SmoothScrollTo(view, "3", 0);
    ScrollRectExtensions::SmoothScrollTo(view, "missing", 0);
    EXPECT_EQ(child.LocalPosition(), Vec2(0, 150));
    ScrollRectExtensions::SmoothScrollTo(view, *child.FindChild("19"), {5, 5}, {0, 1});
    RunSeconds(0.25);
    EXPECT_LT(child.LocalPosition().y, 910);
    RunSeconds(0.3);
    EXPECT_EQ(child.LocalPosition(), Vec2(0, 910));
}

TEST_F(SceneHelpersTest, AJumpPassesThroughItsRaisedPoints) {
    const auto closestApproach = [&](const Tween& jump, Vec2 point) {
        float closest = INFINITY;
        for (; jump.Active(); RunFrames()) closest = std::min(closest, Vector2Ext::Distance(child.Position(), point));
        return closest;
    };
    EXPECT_LT(closestApproach(TweenExt::DOJump3D(child, {6, 0}, 2, 4), {3, 2}), 0.05);
    EXPECT_LT(closestApproach(TweenExt::DOJump3D(child, {0, 0}, 4, Vec2{0, 1}, Vec2{0, -1}), {2, -1}), 0.05);
    EXPECT_LT(Vector2Ext::SqrDistance(child.Position(), {0, 0}), 1e-6);
}

TEST(GeometryExtTest, ScalesRectanglesAndMeasuresHeadings) {
    const Rect square{{0, 0}, {10, 10}};
    EXPECT_EQ(RectExt::ScaleSizeBy(square, 2), (Rect{{-5, -5}, {15, 15}}));
    EXPECT_EQ(RectExt::ScaleSizeBy(square, Vec2{2, 3}, {10, 0}), (Rect{{-10, 0}, {10, 30}}));
    EXPECT_EQ(RectExt::Center(square) - RectExt::TopLeft(square), Vec2(5, 5));
    EXPECT_EQ(Vector3Ext::SqrDistance(Vector4Ext::ToXYZ({1, 2, 3, 9}), {0, 0, 1}), 9);
    EXPECT_FLOAT_EQ(Vector3Ext::AngleY({0, 0, 0}, {1, 7, 1}), 45);
    EXPECT_FLOAT_EQ(Vector2Ext::AngleY({0, 0}, {-1, 7}), -90);
    EXPECT_EQ(Vector2Ext::AngleY({0, 0}, {1e-6, 0}), 0);
}

TEST(ColorExtTest, WhatIsNoColourReadsAsWhite) {
    EXPECT_EQ(ColorExt::Parse("#F00").g, 0);
    EXPECT_EQ(ColorExt::Parse("#F0"), kWhite);
}

}  // namespace
}  // namespace pelora

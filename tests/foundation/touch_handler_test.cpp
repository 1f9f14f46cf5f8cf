#include "foundation/scene/touch_handler.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/input/collider.h"
#include "support/input_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchHandlerTest : public InputTest {
protected:
    TouchHandlerTest() {
        handler.GetNode().Add<BoxCollider>(Vec2{4, 4});
        Record(handler.onTouchBegan, "began");
        Record(handler.onTouchMoved, "moved");
        Record(handler.onTouchEnded, "ended");
        Record(handler.onClick, "click");
        handler.clickEvent.Add(*this, [this] { events_.push_back("clickEvent"); });
    }

    Vec2 At(float x, float y = 0) const { return camera_.WorldToScreen({x, y}); }
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    TouchHandler& handler = Node::Create("Donut").Add<TouchHandler>();
    TouchHandler::TouchData last{};

private:
    void Record(Event<const TouchHandler::TouchData&>& event, std::string name) {
        event.Add(*this, [this, name](const TouchHandler::TouchData& data) {
            events_.push_back(name);
            last = data;
        });
    }

    Camera& camera_ = Node::Create("Camera").Add<Camera>();
    std::vector<std::string> events_;
};

TEST_F(TouchHandlerTest, APressOnItsOwnObjectClicksUnlessItMoves) {
    handler.sensitive = 2;
    PointerDown(At(0.5f));
    PointerMove(At(1.5f));
    EXPECT_EQ(last.deltaTranslation, Vec2(2, 0));
    EXPECT_TRUE(handler.Drag());
    PointerUp(At(1.5f));
    EXPECT_THAT(TakeEvents(), ElementsAre("began", "moved", "ended"));

    Tap(At(1));
    EXPECT_THAT(TakeEvents(), ElementsAre("began", "ended", "click", "clickEvent"));
    Tap(At(3));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(TouchHandlerTest, OnlyThePlaneFollowsATouchOffTheTarget) {
    PointerDown(At(0));
    PointerMove(At(5));
    PointerUp(At(5));
    EXPECT_THAT(TakeEvents(), ElementsAre("began"));

    handler.usePlane = handler.freeTouch = true;
    PointerDown(At(4));
    PointerMove(At(5));
    PointerUp(At(5));
    EXPECT_THAT(TakeEvents(), ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(last.position, Vec2(5, 0));
}

TEST_F(TouchHandlerTest, IgnoresTouchesWithoutItsCameraOrOverTheInterface) {
    handler.useMainCamera = false;
    handler.camera = "Missing";
    Tap(At(0));
    handler.camera = "Camera";
    AddRect(Screen(), "Panel", {{0, 0}, kScreenSize}).Add<Image>().raycastTarget = true;
    Tap(At(0));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    handler.ignorePointerOverUI = true;
    Tap(At(0));
    EXPECT_THAT(TakeEvents(), testing::Contains("click"));
}

}  // namespace
}  // namespace pelora

/*
 * Checks tweens, sequences and clips by running frames and reading the node's position and a trace
 * of callbacks. A tween belongs to a target, and the tests end some by killing or destroying that
 * target. Slide() is linear, so the expected positions are plain fractions of the way; tweens left
 * at the default ease out.
 */
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "support/world_test.h"

namespace pelora {
namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return node->Position().x; }
    Tween Slide(float to, double seconds) const { return TweenMoveX(*node, to, seconds).SetEase(Ease::Linear); }

    Handle<Node> node = Node::Create("node");
    std::string trace;
};

TEST_F(TweenTest, ReadsItsStartLateAndEasesOutQuadByDefault) {
    TweenMove(*node, {20, 0}, 1).SetDelay(0.5).OnComplete([&] { trace += "done"; });
    node->SetPosition({10, 0});
    RunSeconds(1);
    // The start is read after the delay, so it is 10 and not 0. Halfway in time the default ease
    // has covered 0.75 of the way: 10 + 7.5.
    EXPECT_NEAR(X(), 17.5, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, NothingCompletesInsideTheCallAndDelayedCallsIgnoreTheTimeScale) {
    Time::SetScale(0);
    // Even an empty sequence completes in the next frame, which leaves the caller time to attach
    // its handlers.
    Sequence(*this).OnComplete([&] { trace += "s"; });
    DelayedCall(*this, 0, [&] { trace += "0"; });
    DelayedCall(*this, 0.5, [&] { trace += "d"; });
    Slide(1, 0.1);
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "s0");
    // With the first frame this makes 30, half a second at 60 frames a second. The slide obeys the
    // stopped time and stays at 0.
    RunFrames(29);
    EXPECT_EQ(trace, "s0d");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderOnEveryLoop) {
    // One loop lasts a second: 0.5 for the slide with the scale beside it, 0.25 of waiting and
    // 0.25 for the nested sequence.
    Sequence(*this)
        .AppendCallback([&] { trace += "a"; })
        .Append(Slide(10, 0.5))
        .Join(TweenScale(*node, 2, 0.25).OnComplete([&] { trace += "b"; }))
        .AppendInterval(0.25)
        .Append(Sequence(*this).Append(Slide(30, 0.25)).AppendCallback([&] { trace += "c"; }))
        .SetLoops(2)
        .OnComplete([&] { trace += "!"; });
    RunSeconds(1.25);
    // A quarter into the second loop the first slide is halfway from 0 to 10, so each loop starts
    // again from the first values.
    EXPECT_NEAR(X(), 5, 1e-2);
    RunSeconds(0.75);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(trace, "abcabc!");
}

TEST_F(TweenTest, YoyoRetracesASequence) {
    Sequence(*this).Append(Slide(10, 0.5)).Append(Slide(30, 0.5)).SetLoops(Tween::kForever, Loop::Yoyo);
    // One value every quarter of a second: up through both slides, back the same way, then up
    // again.
    for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5}) {
        RunSeconds(0.25);
        EXPECT_NEAR(X(), expected, 1e-2);
    }
}

// Takes the tween by value, so the coroutine keeps its own copy while it waits.
Task<> AwaitTween(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndReleasesWhoeverWaits) {
    // The first callback destroys the sequence's own target while the sequence is running. The
    // later steps and OnComplete must not run, yet the waiting task has to finish.
    const Task<> waiting = AwaitTween(Sequence(*node)
                                          .AppendCallback([&] { node->DestroyNow(); })
                                          .Append(Slide(1, 0.1))
                                          .AppendCallback([&] { trace += "late"; })
                                          .OnComplete([&] { trace += "done"; }));
    RunFrames(2);
    EXPECT_TRUE(waiting.Done());
    RunSeconds(1);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, KillingByTargetStopsWhereItIs) {
    Slide(10, 1).OnComplete([&] { trace += "done"; });
    RunSeconds(0.5);
    KillTweens(*node);
    RunSeconds(1);
    // Killing neither jumps to the end nor completes; the node stays halfway.
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, ShapesPassThroughTheirPointsAndEndAtRest) {
    Node& jumper = Node::Create("jumper");
    TweenJump(jumper, {4, 0}, 3, 1, 1);
    // Closed and starting at the node's own place, the path has four equal sides, so half the time
    // leads to (2, 0).
    TweenPath(*node, {{1, 1}, {2, 0}, {1, -1}}, 1, true).SetEase(Ease::Linear);
    TweenRotate(*node, 350, 1);
    TweenPunchScale(*node, 0.5f, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(jumper.Position(), {2, 3}), 0, 1e-3);
    EXPECT_NEAR(X(), 2, 1e-2);
    RunSeconds(0.5);
    EXPECT_EQ(node->Position(), Vec2(0, 0));
    // The turn to 350 takes the short way round and ends at -10.
    EXPECT_EQ(node->Rotation(), -10);
    EXPECT_EQ(node->LocalScale(), Vec2(1, 1));
}

TEST_F(TweenTest, PrependedStepsPushTheRestBack) {
    // The later prepend goes to the very front: waiting until 0.5, the slide to 10 until 1, the
    // slide to 30 until 1.5.
    Sequence(*this)
        .Append(Slide(30, 0.5).OnStart([&] { trace += "second"; }))
        .Prepend(Slide(10, 0.5))
        .PrependInterval(0.5);
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 5, 1e-2);
    // A step's OnStart waits for the step itself, not for the sequence.
    EXPECT_EQ(trace, "");
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 20, 1e-2);
    EXPECT_EQ(trace, "second");
}

TEST_F(TweenTest, ShakesLeaveTheNodeAsTheyFoundIt) {
    node->SetLocalRotation(30);
    TweenShakeScale(*node, 0.5, 0.2f);
    TweenShakeRotation(*node, 0.5, 10);
    TweenShakePosition(*node, 0.5, {4, 0});
    RunFrames(3);
    EXPECT_TRUE(node->LocalScale().x > 1 && node->Rotation() > 30 && X() > 0);
    EXPECT_TRUE(IsTweening(*node));
    RunSeconds(0.5);
    // Compared exactly: a shake must restore the values it found, not merely come close.
    EXPECT_TRUE(node->LocalScale() == Vec2(1, 1) && node->Rotation() == 30 && X() == 0);
    EXPECT_FALSE(IsTweening(*node));
}

TEST_F(TweenTest, KeyframesAreMetAndNeverOvershot) {
    std::vector<float> values;
    TweenKeyframes(*this, {{0, 0}, {0.1f, 9}, {0.5f, 10}, {1, 2}}, [&](float value) { values.push_back(value); });
    RunSeconds(2);
    // One value for each frame of the curve's single second, and none in the second after it.
    ASSERT_EQ(values.size(), 60);
    // The sixth frame ends at 0.1 seconds, right on the second key.
    EXPECT_NEAR(values[5], 9, 1e-3);
    // A smooth curve through 9, 10 and 2 could bulge above 10; this one must not.
    EXPECT_NEAR(std::ranges::max(values), 10, 1e-3);
    EXPECT_EQ(values.back(), 2);
}

TEST_F(TweenTest, AnimatorRestartsAClipFromItsFirstValues) {
    Animator& animator = node->Add<Animator>();
    animator.Define("slide", [&] { return Slide(10, 1); });
    animator.onFinished.Add(*this, [&](const std::string& clip) { trace += clip; });
    animator.Restart();
    RunSeconds(1);
    animator.Restart();
    RunSeconds(0.5);
    // The second run starts from 0 again. Starting from 10, where the first one ended, it would
    // not move at all.
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(trace, "slide");
}

}  // namespace
}  // namespace pelora

/*
 * Checks the lifetimes of the two kinds of coroutine. A Routine ends for good when its owner is
 * deactivated, while a Task carries on and hands a result or an error to whoever awaits it. Each
 * step appends to a shared trace, so the tests compare what ran and in which order.
 */
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Worker : public Component {
public:
    explicit Worker(Trace& trace) : trace_(trace) {}

    // Has no end of its own, so "outer" after the await in Outer is never reached.
    Routine Count() {
        for (int i = 0;; ++i) {
            trace_.push_back(std::to_string(i));
            co_await NextFrame();
        }
    }

    Routine Outer() {
        co_await Count();
        trace_.push_back("outer");
    }

    Routine Interrupted(std::function<void()> interruption) {
        co_await NextFrame();
        // The current step runs on to its next co_await after a stop. The condition there is
        // already true, so just the stop can keep the last line from running.
        interruption();
        trace_.push_back("rest of the step");
        co_await Until([] { return true; });
        trace_.push_back("after the wait");
    }

    Task<int> Answer() {
        co_await Seconds(0.5);
        co_return 42;
    }

private:
    Trace& trace_;
};

Task<int> Fail(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

// The body never touches the scope: taking it as a parameter is what ties the task to it.
Task<> Linger(CancelScope&) {
    co_await Seconds(0.1);
}

class CoroutineTest : public WorldTest {
protected:
    // A coroutine of the test and not of the worker, so it survives the worker's end and can
    // record the error.
    Task<> Note(Task<int> task, std::string name) {
        try {
            trace.push_back(name + std::to_string(co_await task));
        } catch (const std::exception& error) {
            trace.push_back(name + error.what());
        }
    }

    // Declared before worker, which is given a reference to it during initialisation.
    Trace trace;
    Handle<Worker> worker = Node::Create("worker").Add<Worker>(trace);
};

TEST_F(CoroutineTest, RoutineStartsAtOnceAndEndsWithDeactivationForGood) {
    const Routine routine = worker->Count();
    RunFrames();
    worker->GetNode().SetActive(false);
    EXPECT_TRUE(routine.Done());
    // Started on an inactive owner, it is done at once and leaves no trace.
    EXPECT_TRUE(worker->Count().Done());
    worker->GetNode().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("0", "1"));
}

TEST_F(CoroutineTest, StoppingTheOuterRoutineStopsTheInner) {
    worker->Outer().Stop();
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("0"));
}

TEST_F(CoroutineTest, RoutineMayStopItselfOrDestroyItsOwner) {
    // Declared before it is assigned because the lambda refers to it; the lambda runs a frame
    // later, when the handle is set.
    Routine routine;
    routine = worker->Interrupted([&] { routine.Stop(); });
    RunFrames(3);
    worker->Interrupted([&] { worker->GetNode().DestroyNow(); });
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("rest of the step", "rest of the step"));
}

TEST_F(CoroutineTest, TaskFollowsGameTimeAndOutlivesDeactivation) {
    const Task<int> task = worker->Answer();
    worker->GetNode().SetActive(false);
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    // The second at scale 0 does not count. 29 frames fall short of the 0.5 seconds and the 30th
    // completes them.
    RunFrames(29);
    EXPECT_FALSE(task.Done());
    RunFrames();
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(CoroutineTest, WaitersResumeInOrderAndAFinishedTaskDoesNotSuspend) {
    const TaskSource<int> source;
    Note(source.GetTask(), "a");
    Note(source.GetTask(), "b");
    source.SetResult(1);
    // A second result is ignored. No frame runs in this test, so the waiters resume within
    // SetResult, and "c" goes straight through.
    source.SetResult(2);
    Note(source.GetTask(), "c");
    EXPECT_THAT(trace, ElementsAre("a1", "b1", "c1"));
}

TEST_F(CoroutineTest, WaiterOfAnOrphanedTaskIsToldAndDoesNotHang) {
    Note(worker->Answer(), "");
    worker->GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("The task was stopped"));
}

TEST_F(CoroutineTest, OnlyErrorsThatNobodyReadsAreLogged) {
    Note(Fail("read"), "");
    Fail("ignored");
    worker->Interrupted([] { throw std::runtime_error("in a routine"); });
    // The awaited error is not counted; the dropped task and the routine make two.
    ExpectExceptions(2);
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("read"));
    EXPECT_TRUE(Logged("ignored") && Logged("in a routine"));
}

TEST_F(CoroutineTest, CancelScopeEndsWhatWasStartedBeforeOnly) {
    CancelScope scope;
    const Task<> before = Linger(scope);
    // Ends the tasks already tied to the scope, which can then be used again for new ones.
    scope.Cancel();
    const Task<> after = Linger(scope);
    RunSeconds(1);
    EXPECT_THROW(before.Result(), TaskStopped);
    EXPECT_NO_THROW(after.Result());
}

}  // namespace
}  // namespace pelora

#include <thread>

#include "foundation/timing/executer.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "foundation/timing/tick_interval.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimingTest : public WorldTest {
public:
    void Note(int mark) { marks.push_back(mark); }

protected:
    std::function<void()> Noting(int mark) { return std::bind_front(&TimingTest::Note, this, mark); }

    std::vector<int> marks;
};

using DispatcherTest = TimingTest;

Routine RunAfterAFrame(Component&, std::function<void()> action) {
    co_await NextFrame();
    action();
}

TEST_F(DispatcherTest, RunsWorkFromAnyThreadInOrderOnTheMainOne) {
    Time::SetScale(0);
    const auto mainThread = std::this_thread::get_id();
    std::jthread([&, queue = MainThreadDispatcher::ExecutionQueue()] {
        queue->Enqueue([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            Note(1);
            MainThreadDispatcher::Enqueue(Noting(3));
        });
    }).join();
    MainThreadDispatcher::Enqueue([&](Component& runner) { return RunAfterAFrame(runner, Noting(4)); });
    MainThreadDispatcher::Enqueue(*this, Noting(2));
    MainThreadDispatcher::Enqueue(Owner(), Noting(-1));

    EXPECT_THAT(marks, IsEmpty());
    RunFrames();
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    RunFrames();
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
}

TEST_F(DispatcherTest, AFailureEndsTheDrainUnlessATaskCarriesIt) {
    const auto fail = [] { throw std::range_error("burnt"); };
    const Task<> failing = MainThreadDispatcher::EnqueueAsync(fail);
    MainThreadDispatcher::Enqueue(Noting(1));
    MainThreadDispatcher::Enqueue(fail);
    const Task<> last = MainThreadDispatcher::EnqueueAsync(Noting(2));
    ExpectExceptions();

    RunFrames();
    EXPECT_THROW(failing.Result(), std::range_error);
    EXPECT_THAT(marks, ElementsAre(1));
    Await(last);
    EXPECT_THAT(marks, ElementsAre(1, 2));
}

class ExecuterTest : public TimingTest {
protected:
    Component& owner = Node::Create("Owner").Add<Component>();
    LateExe::Executer executer{owner};
};

TEST_F(ExecuterTest, EachWaitFollowsItsOwnClock) {
    Time::SetScale(0);
    executer.DelayExecute(0.5f, {Noting(5), Noting(6)});
    executer.DelayExecute(0.6f, &TimingTest::Note, this, 7);
    executer.DelayExecuteUnscale(0.5f, {Noting(3), Noting(4)});
    executer.DelayExecuteByFrame(3, Noting(2));
    executer.DelayExecuteByFrame(-1, Noting(1));
    executer.ConditionExecute([&] { return marks.size() == 7; }, Noting(8));

    RunFrames(2);
    EXPECT_THAT(marks, ElementsAre(1));
    RunSeconds(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(ExecuterTest, ASequenceCountsEachDelayFromTheStepBeforeUntilItIsStopped) {
    const auto id = executer.ExecuteSequences({{1, Noting(1)}, {1, Noting(2)}, {1, Noting(3)}});
    RunSeconds(1.5);
    EXPECT_THAT(marks, ElementsAre(1));
    RunSeconds(1);
    executer.StopExecute({});
    executer.StopExecute(id);
    RunSeconds(1);

    RunAfterAFrame(owner, Noting(-1));
    executer.StopAllExecute();
    RunFrames();
    executer.DelayExecute(0, Noting(-2));
    owner.GetNode().SetActive(false);
    RunFrames();
    EXPECT_THAT(marks, ElementsAre(1, 2));
}

class TickIntervalTest : public WorldTest {
protected:
    TickIntervalTest() {
        timer.interval = 10;
        timer.onTick.Add(*this, [this] { ticks.push_back(Time::Real()); });
    }

    void RunTo(double realTime) {
        while (Time::Real() < realTime) world->Step(1);
    }

    TickInterval& timer = Node::Create("Timer").Add<TickInterval>();
    std::vector<double> ticks;
};

TEST_F(TickIntervalTest, TicksOnRealTimeAndDoesNotMakeUpMissedTicks) {
    Time::SetScale(0);
    RunTo(12);
    world->Idle(50);
    RunTo(75);
    EXPECT_THAT(ticks, ElementsAre(1, 11, 63, 73));
}

TEST_F(TickIntervalTest, APauseKeepsThePhaseAndARestartForgetsIt) {
    RunTo(5);
    timer.Pause();
    RunTo(8);
    timer.Pause();
    timer.Resume();
    RunTo(13);
    EXPECT_EQ(timer.TimeEslaped(), 12);
    EXPECT_THAT((std::array{timer.LastTickTime(), timer.PausedTime(), timer.NextTickTime()}), ElementsAre(1, 5, 14));

    RunTo(15);
    timer.Pause();
    RunTo(40);
    timer.Restart();
    EXPECT_FALSE(timer.Paused());
    timer.Resume();
    RunTo(51);
    timer.Pause();
    RunTo(70);
    EXPECT_THAT(ticks, ElementsAre(1, 14, 50));
}

}  // namespace
}  // namespace pelora

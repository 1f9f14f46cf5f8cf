/*
 * Delayed work becomes a coroutine started for the owner, and the InvokeId carries that routine so
 * that it can be stopped.
 */
#include "foundation/timing/executer.h"

namespace pelora::LateExe {
namespace {

// An action that throws keeps the later ones from running.
Action InOrder(std::vector<Action> actions) {
    return [actions = std::move(actions)] {
        for (const Action& action : actions) action();
    };
}

// The wait and the action are taken by value, since the coroutine outlives the call that starts
// it.
Routine RunAfter(Component&, Wait wait, Action action) {
    co_await wait;
    action();
}

// Each wait begins once the step before has returned: delays of 1 and 2 run the steps about 1 and
// 3 seconds from the start.
Routine RunSteps(Component&, std::vector<Executable> steps) {
    for (const Executable& step : steps) {
        co_await Seconds(step.delay);
        step.action();
    }
}

}  // namespace

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> lambdas) const {
    return After(Seconds(seconds), InOrder(std::move(lambdas)));
}

InvokeId Executer::DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) const {
    // InOrder yields a single Action, which selects the other overload.
    return DelayExecuteUnscale(seconds, InOrder(std::move(lambdas)));
}

InvokeId Executer::DelayExecuteUnscale(float seconds, Action lambda) const {
    return After(RealSeconds(seconds), std::move(lambda));
}

InvokeId Executer::DelayExecuteByFrame(int frame, Action lambda) const {
    return After(Frames(frame), std::move(lambda));
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) const {
    return {RunSteps(*owner_, std::move(executables))};
}

InvokeId Executer::After(Wait wait, Action action) const {
    return {RunAfter(*owner_, std::move(wait), std::move(action))};
}

}  // namespace pelora::LateExe

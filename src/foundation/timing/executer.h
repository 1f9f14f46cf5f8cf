#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/routines/task.h"

namespace pelora::LateExe {

using Action = std::function<void()>;

/// Names a scheduled item, so that it can be stopped. An empty one names nothing.
struct InvokeId {
    Routine routine;
};

/// One step of a sequence: `delay` seconds of game time after the step before it.
struct Executable {
    float delay = 0;
    Action action;
};

/// Runs work later on behalf of a component. Every item is a routine of that component, so it ends when the
/// component is destroyed or its node deactivated. An operation of the owner is given with its arguments:
///
///     executer.DelayExecute(0.5f, &BootLoader::RunStep, this, 2);
class Executer {
public:
    explicit Executer(Component& owner) : owner_(owner) {}

    /// After `seconds` of game time.
    InvokeId DelayExecute(float seconds, std::vector<Action> lambdas) const;
    template <class... Parameters, std::invocable<Parameters&...> Function>
    InvokeId DelayExecute(float seconds, Function lambda, Parameters... parameters) const {
        return After(Seconds(seconds), std::bind_front(std::move(lambda), std::move(parameters)...));
    }

    /// After `seconds` of real time.
    InvokeId DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) const;
    InvokeId DelayExecuteUnscale(float seconds, Action lambda) const;

    /// In the `frame`-th frame from now; in the next one at the earliest.
    InvokeId DelayExecuteByFrame(int frame, Action lambda) const;

    /// As soon as the condition holds, which may be at once.
    template <class... Parameters, std::invocable<Parameters&...> Function>
    InvokeId ConditionExecute(std::function<bool()> condition, Function lambda, Parameters... parameters) const {
        return After(Until(std::move(condition)), std::bind_front(std::move(lambda), std::move(parameters)...));
    }

    InvokeId ExecuteSequences(std::vector<Executable> executables) const;

    void StopExecute(const InvokeId& id) const { id.routine.Stop(); }
    /// Also stops the routines that the owner started by itself.
    void StopAllExecute() const { owner_->StopAllRoutines(); }

private:
    InvokeId After(Wait wait, Action action) const;

    Handle<Component> owner_;
};

}  // namespace pelora::LateExe

#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/routines/scheduler.h"
#include "engine/routines/wait.h"

namespace pelora {

/// What awaiting a task throws when that task was stopped or lost its owner. Left uncaught, it quietly stops the
/// awaiting coroutine too.
class TaskStopped : public std::runtime_error {
public:
    TaskStopped() : std::runtime_error("The task was stopped") {}
};

namespace detail {

template <class T>
struct ValueState : TaskState {
    std::optional<T> value;
};
template <>
struct ValueState<void> : TaskState {};

template <class Awaited>
struct TaskAwaiter {
    Awaited awaited;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) const {
        return waiting.promise().State().Await(awaited.State());
    }
    auto await_resume() const { return awaited.Result(); }
};

/// What tasks and routines have in common: a shared view of one piece of work. An empty one counts as done.
class Work {
public:
    bool Running() const { return state_ && state_->Running(); }
    bool Done() const { return !Running(); }

    /// Ends the work where it waits. Called from inside, it ends at its next `co_await`.
    void Stop() const {
        if (state_) state_->Stop();
    }

    const std::shared_ptr<TaskState>& State() const { return state_; }

protected:
    std::shared_ptr<TaskState> state_;
};

}  // namespace detail

/// Asynchronous work with a result. As a coroutine it starts at once and runs to its first real wait.
///
/// It belongs to the object whose method it is, and to every `Owner&` among its parameters, and is never resumed once
/// one of them has gone; with none it belongs to the world. All other parameters go by value, which the compiler
/// checks. The task need not be kept or awaited: an exception that nobody has read is logged. Any number of
/// coroutines may await it, and resume in the order in which they began to wait.
///
/// The locals of a stopped coroutine are destroyed later, maybe after its owner: their destructors must not touch it.
template <class T = void>
class Task : public detail::Work {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::ValueState<T>> state) { state_ = std::move(state); }

    bool Failed() const { return state_ && state_->Failed(); }

    /// The value of a finished task; throws what it failed with.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->RequireSuccess();
        } else {
            if (!state_) throw TaskStopped();
            state_->RequireSuccess();
            return *static_cast<detail::ValueState<T>&>(*state_).value;
        }
    }

    detail::TaskAwaiter<Task> operator co_await() const { return {*this}; }
};

/// Frame-stepped work of a component: a task without a result that also ends when the component's node is
/// deactivated, and does not start on an inactive one. An exception ends it and is logged.
///
/// A routine that awaits another goes on when that one ends, in whatever way; stopping the outer stops both.
class Routine : public detail::Work {
public:
    Routine() = default;
    explicit Routine(std::shared_ptr<detail::TaskState> state) { state_ = std::move(state); }

    void Result() const {}
    detail::TaskAwaiter<Routine> operator co_await() const { return {*this}; }
};

/// A task that is finished by hand. Copies finish the same task; only the first outcome counts, and those who wait
/// resume inside that call.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (!state_->Running()) return;
        if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<Value>(value)...);
        state_->Conclude(nullptr);
    }

    void SetException(std::exception_ptr error) const { state_->Conclude(std::move(error)); }
    template <std::derived_from<std::exception> Error>
    void SetException(Error error) const {
        SetException(std::make_exception_ptr(std::move(error)));
    }

private:
    std::shared_ptr<detail::ValueState<T>> state_ = std::make_shared<detail::ValueState<T>>();
};

namespace detail {

class PromiseBase {
public:
    TaskState& State() const { return *state_; }

    struct Start {
        bool runs;
        bool await_ready() const noexcept { return runs; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct End {
        PromiseBase* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise->state_->Return(promise->error_); }
        void await_resume() const noexcept {}
    };

    Start initial_suspend() const { return {state_->Running()}; }
    End final_suspend() noexcept { return {this}; }
    void unhandled_exception() { error_ = std::current_exception(); }

protected:
    template <class... Parameters>
    PromiseBase(std::shared_ptr<TaskState> state, TaskState::Kind kind, Parameters&... parameters)
        : state_(std::move(state)) {
        state_->SetKind(kind);
        (BindTo(parameters), ...);
    }

    std::shared_ptr<TaskState> state_;

private:
    template <class Parameter>
    void BindTo([[maybe_unused]] Parameter& parameter) {
        if constexpr (std::derived_from<Parameter, Component>) {
            state_->BindTo(static_cast<const Component&>(parameter));
        } else if constexpr (std::derived_from<Parameter, Owner>) {
            state_->BindTo(static_cast<const Owner&>(parameter));
        }
    }

    std::exception_ptr error_;
};

template <class T>
struct TaskPromiseBase : PromiseBase {
    template <class... Parameters>
    explicit TaskPromiseBase(Parameters&... parameters)
        : PromiseBase(std::make_shared<ValueState<T>>(), TaskState::Kind::Task, parameters...) {}
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;

    Task<T> get_return_object() {
        this->state_->Launch(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<ValueState<T>>(this->state_));
    }
    void return_value(T value) { static_cast<ValueState<T>&>(*this->state_).value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;

    Task<> get_return_object() {
        state_->Launch(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<>(std::static_pointer_cast<ValueState<void>>(state_));
    }
    void return_void() {}
};

struct RoutinePromise : PromiseBase {
    template <class... Parameters>
    explicit RoutinePromise(Parameters&... parameters)
        : PromiseBase(std::make_shared<TaskState>(), TaskState::Kind::Routine, parameters...) {}

    Routine get_return_object() {
        state_->Launch(std::coroutine_handle<RoutinePromise>::from_promise(*this));
        return Routine(state_);
    }
    void return_void() {}
};

/// A parameter that cannot dangle while the coroutine waits. A lambda's own type is still incomplete here.
template <class P, class Bare = std::remove_cvref_t<P>>
concept SafeAcrossWaits = (!std::is_reference_v<P> && !std::same_as<Bare, std::string_view>) ||
                          (requires { sizeof(Bare); } && std::derived_from<Bare, Owner>);

template <class... Parameters>
struct CheckedParameters {
    static_assert((SafeAcrossWaits<Parameters> && ...),
                  "A coroutine takes owners by reference and all else by value. It cannot be a lambda, and "
                  "can be a method only of a class that derives from Owner.");
};

}  // namespace detail
}  // namespace pelora

template <class T, class... Parameters>
struct std::coroutine_traits<pelora::Task<T>, Parameters...> : pelora::detail::CheckedParameters<Parameters...> {
    using promise_type = pelora::detail::TaskPromise<T>;
};

template <class... Parameters>
struct std::coroutine_traits<pelora::Routine, Parameters...> : pelora::detail::CheckedParameters<Parameters...> {
    static_assert((std::derived_from<std::remove_cvref_t<Parameters>, pelora::Component> || ...),
                  "A routine is a method of a component, or takes one by reference. Other work is a Task.");
    using promise_type = pelora::detail::RoutinePromise;
};

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "engine/routines/wait.h"

namespace pelora {
class Component;
}

namespace pelora::detail {

/// What stands behind a task or routine: its frame, its owners, its outcome and those who wait for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Kind { Task, Routine };

    ~TaskState();

    void SetKind(Kind kind) { kind_ = kind; }
    void BindTo(const Owner& owner);
    void BindTo(const Component& component);
    void Launch(std::coroutine_handle<> frame);

    bool Running() const;
    bool Failed() const { return status_ == Status::Failed; }
    void RequireSuccess();
    void Stop();

    /// Each answers whether this coroutine has to suspend.
    bool Await(Wait& wait);
    bool Await(const std::shared_ptr<TaskState>& other);

    /// The coroutine has run to its end.
    void Return(std::exception_ptr error) noexcept;

    /// Settles the outcome, a success when there is no error, and resumes those who wait.
    void Conclude(std::exception_ptr error);

private:
    friend class Scheduler;
    enum class Status { Running, Succeeded, Failed, Stopped };

    void Resume();
    void DestroyFrame();
    void WakeWaiters();

    Kind kind_ = Kind::Task;
    Status status_ = Status::Running;
    std::coroutine_handle<> frame_;
    std::vector<Lifetime> owners_;
    std::vector<std::weak_ptr<TaskState>> waiters_;
    std::weak_ptr<TaskState> innerRoutine_;
    std::exception_ptr error_;
    bool errorRead_ = false;
    bool boundToRunner_ = false;
};

/// The world's coroutines. A stopped one is only marked, and taken apart between frames, where none is executing.
class Scheduler {
public:
    void Track(std::shared_ptr<TaskState> state) { states_.push_back(std::move(state)); }
    void Park(std::shared_ptr<TaskState> state, Wait& wait);

    /// Resumes those whose wait is over, in the order in which they began to wait.
    void Resume(Wait::Phase phase);

    /// Takes the stopped ones apart and lets their waiters go on.
    void Sweep();
    void DestroyAll();

private:
    struct Parked {
        std::shared_ptr<TaskState> state;
        Wait* wait;
    };

    std::vector<std::shared_ptr<TaskState>> states_;
    std::vector<Parked> parked_[2];
};

}  // namespace pelora::detail

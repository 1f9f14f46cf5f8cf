/*
 * Keeps coroutines alive, resumes them and takes them apart. A TaskState that waits for a
 * condition is parked in the Scheduler until Resume finds it over; one that waits for other work
 * is listed there as a waiter and woken by Conclude or Sweep. Frame and state refer to each other
 * until DestroyFrame breaks the circle.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora::detail {
namespace {

// An exception_ptr can only be examined by rethrowing it, and it must not be null; both callers
// test that first.
bool IsStop(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskStopped&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskState::~TaskState() {
    if (Failed() && !errorRead_) Log::Exception(error_);
}

void TaskState::BindTo(const Owner& owner) {
    owners_.push_back(owner.Life());
}

// Only the first component is the one that runs a routine; further ones merely have to stay alive.
void TaskState::BindTo(const Component& component) {
    // The kind must be set before anything is bound, since it decides which lifetime is taken.
    owners_.push_back(kind_ == Kind::Routine && !boundToRunner_ ? component.RoutineLife() : component.Life());
    boundToRunner_ = true;
}

void TaskState::Launch(std::coroutine_handle<> frame) {
    frame_ = frame;
    World::Current().Coroutines().Track(shared_from_this());
}

// Owners are asked, not notified: after one has gone, the status still says Running until Sweep
// settles it.
bool TaskState::Running() const {
    if (status_ != Status::Running) return false;
    for (const Lifetime& owner : owners_) {
        if (!owner.Alive()) return false;
    }
    return true;
}

void TaskState::RequireSuccess() {
    if (status_ == Status::Succeeded) return;
    if (Running()) throw std::logic_error("The task has not finished");
    if (!Failed()) throw TaskStopped();
    errorRead_ = true;
    std::rethrow_exception(error_);
}

void TaskState::Stop() {
    if (status_ != Status::Running) return;
    status_ = Status::Stopped;
    if (const auto inner = innerRoutine_.lock()) inner->Stop();
    // A task that is finished by hand has no frame, so the sweep does not know of it yet.
    if (!frame_) World::Current().Coroutines().Track(shared_from_this());
}

bool TaskState::Await(Wait& wait) {
    if (!Running()) return true;
    // An end-of-frame wait is parked even though its condition holds at once; otherwise it would
    // not wait at all.
    if (wait.ResumesIn() == Wait::Phase::Update && wait.Over()) return false;
    World::Current().Coroutines().Park(shared_from_this(), wait);
    return true;
}

bool TaskState::Await(const std::shared_ptr<TaskState>& other) {
    const bool nested = other && kind_ == Kind::Routine && other->kind_ == Kind::Routine;
    if (!Running()) {
        // The outer routine will not go on, so the inner one it has just started must not run on
        // alone.
        if (nested) other->Stop();
        return true;
    }
    if (!other || !other->Running()) return false;
    if (nested) innerRoutine_ = other;
    other->waiters_.push_back(weak_from_this());
    return true;
}

void TaskState::Return(std::exception_ptr error) noexcept {
    // The promise holds a reference to this state and dies with the frame.
    const auto self = shared_from_this();
    // The coroutine's locals are gone before any waiter resumes.
    DestroyFrame();
    if (status_ == Status::Running) return Conclude(std::move(error));

    // It stopped itself and then ran to its end; a failure on the way is still worth hearing of.
    if (error && !IsStop(error)) Log::Exception(error);
}

void TaskState::Conclude(std::exception_ptr error) {
    if (status_ != Status::Running) return;
    const auto self = shared_from_this();
    status_ = !error ? Status::Succeeded : IsStop(error) ? Status::Stopped : Status::Failed;
    error_ = std::move(error);
    if (Failed() && kind_ == Kind::Routine) {
        // Awaiting a routine does not rethrow its error, so it is logged here and marked as read
        // to keep the destructor from logging it again.
        errorRead_ = true;
        Log::Exception(error_);
    }
    WakeWaiters();
}

void TaskState::Resume() {
    if (!Running()) return;
    innerRoutine_.reset();
    frame_.resume();
}

void TaskState::DestroyFrame() {
    // The handle is cleared first, so a local's destructor that leads back here finds nothing to
    // destroy twice.
    if (frame_) std::exchange(frame_, nullptr).destroy();
}

void TaskState::WakeWaiters() {
    for (const auto& waiting : std::exchange(waiters_, {})) {
        if (const auto waiter = waiting.lock()) waiter->Resume();
    }
}

void Scheduler::Park(std::shared_ptr<TaskState> state, Wait& wait) {
    parked_[static_cast<int>(wait.ResumesIn())].push_back({std::move(state), &wait});
}

void Scheduler::Resume(Wait::Phase phase) {
    auto& parked = parked_[static_cast<int>(phase)];
    // Those who park while this runs join the end of the list and are left for the next frame.
    for (size_t i = 0, count = parked.size(); i < count; ++i) {
        // Running is tested first because the wait lies in the coroutine's frame, which may
        // already be destroyed.
        if (parked[i].state->Running() && !parked[i].wait->Over()) continue;
        // The entry is emptied before resuming, since the coroutine may park again and make the
        // list reallocate.
        std::exchange(parked[i].state, nullptr)->Resume();
    }
    std::erase_if(parked, [](const Parked& entry) { return !entry.state; });
}

void Scheduler::Sweep() {
    // The size is read anew each time, so coroutines started by woken waiters are looked at too.
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->Running()) continue;
        const std::shared_ptr<TaskState> state = std::exchange(states_[i], nullptr);
        state->Stop();
        state->DestroyFrame();
        state->WakeWaiters();
    }
    std::erase(states_, nullptr);
}

void Scheduler::DestroyAll() {
    while (!states_.empty()) {
        const auto states = std::exchange(states_, {});
        // All are marked before the first frame goes, so destructors cannot resume another of
        // them. The outer loop catches coroutines that those destructors start.
        for (const auto& state : states) state->Stop();
        for (const auto& state : states) state->DestroyFrame();
    }
    for (auto& parked : parked_) parked.clear();
}

}  // namespace pelora::detail

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/routines/task.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Runs queued work on the main thread during the next update, whatever the time scale. What a queued action queues
/// runs in the same drain; one that throws leaves the rest for the next frame.
class MainThreadDispatcher : public SingletonMono<MainThreadDispatcher> {
public:
    using Action = std::function<void()>;

    /// The one part of the game that any thread may touch. It stays valid after the world has gone.
    class Queue {
    public:
        void Enqueue(Action action);

    private:
        friend class MainThreadDispatcher;
        void Drain();

        std::recursive_mutex mutex_;
        std::deque<Action> actions_;
    };

    /// What to hand to another thread before it starts: that thread cannot look the dispatcher up in the world.
    static std::shared_ptr<Queue> ExecutionQueue();

    static void Enqueue(Action action);
    /// The action is dropped when its owner has gone by then.
    static void Enqueue(const Owner& owner, Action action);
    /// Starts a routine on the dispatcher.
    static void Enqueue(std::function<Routine(Component&)> routine);
    /// The task ends when the action has run, and fails with what it throws.
    static Task<> EnqueueAsync(Action action);

    void OnUpdate() override { queue_->Drain(); }

private:
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace pelora

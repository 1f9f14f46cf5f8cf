/*
 * Work of every kind is wrapped into a plain action and put in one locked queue, which the
 * dispatcher empties on update.
 */
#include "foundation/timing/main_thread_dispatcher.h"

namespace pelora {

void MainThreadDispatcher::Queue::Enqueue(Action action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadDispatcher::Queue::Drain() {
    // Held while the actions run: being recursive, it lets an action enqueue more, while other
    // threads wait in Enqueue until the drain ends.
    const std::scoped_lock lock(mutex_);
    while (!actions_.empty()) {
        // Taken off the queue before it runs, so that one that throws is not run again next frame.
        const Action action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
}

std::shared_ptr<MainThreadDispatcher::Queue> MainThreadDispatcher::ExecutionQueue() {
    return Ins().queue_;
}

void MainThreadDispatcher::Enqueue(Action action) {
    // Without a dispatcher the action is dropped.
    if (const auto dispatcher = TryIns()) dispatcher->queue_->Enqueue(std::move(action));
}

void MainThreadDispatcher::Enqueue(const Owner& owner, Action action) {
    Enqueue(Action(Callback<>(owner, std::move(action))));
}

void MainThreadDispatcher::Enqueue(std::function<Routine(Component&)> routine) {
    Enqueue([routine = std::move(routine)] { routine(Ins()); });
}

Task<> MainThreadDispatcher::EnqueueAsync(Action action) {
    const TaskSource<> source;
    Enqueue([source, action = std::move(action)] {
        // Caught here, a failure reaches the task and does not cut the drain short.
        try {
            action();
            source.SetResult();
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

}  // namespace pelora

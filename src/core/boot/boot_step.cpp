/*
 * Carries a step from the loader's call to its answer: `StepIn` stores the two callbacks and leads
 * to `OnStep`, and `Complete` or `Cancel` reports back through them. After a cancel the same step
 * is entered again with fresh callbacks.
 */
#include "core/boot/boot_step.h"

#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "foundation/helpers/string_ext.h"
#include "foundation/net/internet_connection_watcher.h"
#include "foundation/timing/main_thread_dispatcher.h"

namespace pelora {

Task<> BootStep::StepIn(Callback<> onCompleted, Callback<> onCancel) {
    onCompleted_ = std::move(onCompleted);
    onCancel_ = std::move(onCancel);
    if (!checkInternet) {
        UpdateOnStep();
    } else if (co_await InternetConnectionWatcher::CheckInternet()) {
        MainThreadDispatcher::Enqueue(*this, [this] { UpdateOnStep(); });
    } else {
        Cancel();
    }
}

void BootStep::Complete() {
    // The loader moves on to its next step first, so listeners of `onStepCompleted` find that one
    // as the current step, though not yet entered.
    onCompleted_();
    onStepCompleted();
}

std::string BootStep::Status() const {
    return StringExt::ToLocalized(status);
}

Task<> BootStep::KeepTrying(std::function<Task<>()> attempt) {
    while (true) {
        try {
            co_return co_await attempt();
        } catch (const std::exception& error) {
            Log::Warning("{}: {}", ToString(), error.what());
        }
        // Stands outside the handler because C++ allows no `co_await` inside a catch block.
        onStatusUpdate("No connection. Trying again");
        co_await UnscaledSeconds(kRetrySeconds);
    }
}

void BootStep::UpdateOnStep() {
    onStepEvent();
    OnStep();
}

}  // namespace pelora

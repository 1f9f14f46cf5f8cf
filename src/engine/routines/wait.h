#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace pelora {

/// Something for a task or routine to `co_await`: a condition that is tested at once, and then once a frame.
class [[nodiscard]] Wait {
public:
    enum class Phase { Update, EndOfFrame };

    explicit Wait(std::function<bool()> over, Phase phase = Phase::Update) : over_(std::move(over)), phase_(phase) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return waiting.promise().State().Await(*this);
    }
    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
    }

    Phase ResumesIn() const { return phase_; }

    /// A condition that throws ends the wait, and the exception reaches the coroutine.
    bool Over();

private:
    std::function<bool()> over_;
    Phase phase_;
    std::exception_ptr error_;
};

/// Game time, which stands still at time scale 0. Like all timed waits it lasts at least until the next frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
Wait RealSeconds(double seconds);

Wait NextFrame();
Wait Frames(int count);

/// After this frame's late updates and layout.
Wait EndOfFrame();

/// Does not suspend when the condition holds already.
Wait Until(std::function<bool()> condition);

}  // namespace pelora

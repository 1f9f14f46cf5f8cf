#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routines/task.h"

namespace pelora {

/// One stage of the start-up, run by the `BootLoader` above it. Its work ends, at once or later, with exactly one call
/// of `Complete` or `Cancel`; until then the boot waits.
class BootStep : public Component {
public:
    static constexpr double kRetrySeconds = 2;

    /// The step's name in the log.
    virtual std::string ToString() const { return "Boot Step"; }

    /// For the loader: runs the step, after a look at the connection when `checkInternet` is set.
    Task<> StepIn(Callback<> onCompleted, Callback<> onCancel);

    void Complete();
    /// The loader runs the step again when the connection comes back, and at no other time.
    void Cancel() const { onCancel_(); }

    /// `status`, translated.
    std::string Status() const;
    bool CalledOnlyOnce() const { return calledOnce; }

    std::string status;
    bool checkInternet = false;
    /// A later boot of the same run leaves the step out.
    bool calledOnce = false;
    Event<> onStepEvent;
    Event<> onStepCompleted;
    /// Shows the player a new status text.
    Callback<const std::string&> onStatusUpdate;
    Callback<float, const std::string&> onProgressUpdate;
    /// Its place among the loader's steps, from 1.
    int StepOrder = 0;

protected:
    virtual void OnStep() = 0;

    /// For work that the game must not start without: tells the player of each failure, and tries again.
    Task<> KeepTrying(std::function<Task<>()> attempt);

private:
    void UpdateOnStep();

    Callback<> onCompleted_;
    Callback<> onCancel_;
};

}  // namespace pelora

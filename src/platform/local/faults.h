#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/routines/task.h"
#include "platform/service_error.h"

namespace pelora {

/// The switchboard that every call to an embedded service passes, and where any of them can be made to fail or stall.
///
/// Each service's header names its calls. A name also covers those below it: "cloud" is the whole backend,
/// "cloud.documents" the document store, and "cloud.documents.get" only its reads.
class Faults : public PerWorld<Faults> {
public:
    /// How long a stalled call waits before it fails, in real seconds, unless it brings its own limit.
    static constexpr double kDefaultTimeout = 15;

    Faults();

    void Fail(std::string calls, int times = std::numeric_limits<int>::max());
    void Stall(std::string calls);

    /// Lifts the faults of these calls, or all faults. Stalled calls go on, in order.
    void Clear(std::string_view calls = {});

    /// How many such calls were made so far, whatever became of them.
    int Count(std::string_view calls) const;

    /// For a call that is done when it returns: throws if it is to fail.
    void Check(const std::string& call);

    /// For a call that answers later. The work is done at once, so calls take effect in order and one made while
    /// quitting is not lost; its result or error arrives in the next frame. A timeout of 0 is none.
    template <class Work, class Result = std::invoke_result_t<Work>>
    Task<Result> Serve(std::string call, Work work, double timeout = kDefaultTimeout) {
        std::exception_ptr error;
        try {
            co_await Turn(call, timeout);
            FailIfDue(call);
            if constexpr (std::is_void_v<Result>) {
                work();
                co_await NextFrame();
                co_return;
            } else {
                Result result = work();
                co_await NextFrame();
                co_return result;
            }
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        co_await NextFrame();
        std::rethrow_exception(error);
    }

private:
    struct HeldCall {
        std::string call;
        double deadline;
        TaskSource<> turn;
    };

    Task<> Turn(const std::string& call, double timeout);
    void FailIfDue(const std::string& call);
    bool Stalled(std::string_view call) const;
    void ReleaseHeldCalls();

    std::map<std::string, int> failuresLeft_;
    std::vector<std::string> stalled_;
    std::vector<HeldCall> held_;
    std::map<std::string, int> counts_;
};

}  // namespace pelora

#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace pelora {

/// An argument or a result of a native call; the first kind is "nothing".
using NativeValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>>;
using NativeArguments = std::vector<NativeValue>;

/// Calls into the device's native classes, which answer later through a `NativeReceiver`.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Fails with a `ServiceError` when there is no such class or method, and passes on the method's own failure.
    virtual NativeValue CallStatic(const std::string& className, const std::string& method,
                                   const NativeArguments& arguments = {}) = 0;
};

/// Takes the text messages that native code sends to its node's name.
///
///     GetNode().Add<NativeReceiver>().On("OnCompleted").Add(this, &Consent::OnCompleted);
class NativeReceiver : public Component {
public:
    Event<std::string>& On(const std::string& message) { return messages_[message]; }

private:
    std::map<std::string, Event<std::string>> messages_;
};

}  // namespace pelora

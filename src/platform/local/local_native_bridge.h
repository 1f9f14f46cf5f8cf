#pragma once

#include <functional>
#include <map>

#include "platform/native_bridge.h"

namespace pelora {

/// Stands in for the device's native side: each embedded service defines the methods of its class here.
/// Calls: "native.CLASS.METHOD".
class LocalNativeBridge : public NativeBridge, public Owner {
public:
    using Interface = NativeBridge;
    using Method = std::function<NativeValue(const NativeArguments&)>;

    /// A later definition replaces an earlier one.
    void Define(const std::string& className, const std::string& method, Method body);

    NativeValue CallStatic(const std::string& className, const std::string& method,
                           const NativeArguments& arguments = {}) override;

    /// Delivers in the next frame, to the first active node of that name that has a `NativeReceiver`.
    void SendMessage(std::string nodeName, std::string message, std::string text);

private:
    std::map<std::pair<std::string, std::string>, Method> methods_;
};

/// The preference in which the embedded consent class keeps the player's purposes text. Nothing leaves the machine,
/// so it asks nobody, and answers the empty text while there is none.
inline constexpr char kConsentPurposesKey[] = "consent_purposes";

/// Defines the consent class and the version class.
void DefineSystemClasses(LocalNativeBridge& bridge);

}  // namespace pelora

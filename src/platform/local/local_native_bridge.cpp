/*
 * Answers native calls from a table keyed by class and method, and sends messages the other way,
 * to nodes in the scene. A method can answer by its return value or later through SendMessage.
 */
#include "platform/local/local_native_bridge.h"

#include "engine/core/node.h"
#include "platform/app_info.h"
#include "platform/local/faults.h"
#include "platform/preferences.h"

namespace pelora {

void LocalNativeBridge::Define(const std::string& className, const std::string& method, Method body) {
    methods_[{className, method}] = std::move(body);
}

NativeValue LocalNativeBridge::CallStatic(const std::string& className, const std::string& method,
                                          const NativeArguments& arguments) {
    // Comes before the lookup, so a call to an undefined method is counted too.
    Faults::Ins().Check(fmt::format("native.{}.{}", className, method));
    const auto found = methods_.find({className, method});
    if (found == methods_.end()) throw ServiceError(fmt::format("There is no native method {}.{}", className, method));
    return found->second(arguments);
}

void LocalNativeBridge::SendMessage(std::string nodeName, std::string message, std::string text) {
    // Copies the texts, since the caller's are gone when this runs.
    World::Current().Post(*this, [=] {
        for (NativeReceiver* receiver : SceneRoot().FindAllInChildren<NativeReceiver>()) {
            if (receiver->GetNode().Name() == nodeName) return receiver->On(message)(text);
        }
        Log::Warning("No node named {} is there to receive {}", nodeName, message);
    });
}

void DefineSystemClasses(LocalNativeBridge& bridge) {
    // Returns an empty value at once; the purposes text follows as a message to the node. The
    // captured bridge owns this lambda, so the reference holds as long as the lambda does.
    bridge.Define("rir.azivivi.ConsentInfoUpdator", "UpdateConsentInfo", [&bridge](const NativeArguments&) {
        bridge.SendMessage("ConsentInfoUpdator", "OnCompleted", Service<Preferences>().GetString(kConsentPurposesKey));
        return NativeValue();
    });
    // Reads the version at each call, so an update installed meanwhile shows.
    bridge.Define("raz.adaruza.RidevodEravid", "GetVersionCode",
                  [](const NativeArguments&) { return Service<AppInfo>().versionCode; });
}

}  // namespace pelora

/*
 * Fuzzes the texts that native plugins send to the game. One whole game boots in a sandbox that
 * the targets share, and a target is registered for each node and message, with a sample under the
 * same name. A run sends its text through the local bridge and then steps the world by Finish,
 * which throws if an exception was logged. The profile target also has a request pending before
 * its text arrives.
 */
#include "ads/adapters/native_bridges.h"
#include "ads/web/fb_instant_plugin.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/sandbox.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/local_services.h"

namespace pelora::fuzz {
namespace {

struct Message {
    const char* node;
    const char* name;
    const char* text;
};

constexpr char kPayment[] = "unit_Network_1250,5_USD_3";

/// The messages whose text is read.
constexpr Message kMessages[] = {
    {"ConsentInfoUpdator", "OnCompleted", "1011001000"},
    {"Pelora_NativeAdmob", "OnNativeAdLoaded", "unit"},
    {"Pelora_NativeAdmob", "OnNativeLoadedAdFailed", "unit_No fill"},
    {"Pelora_NativeAdmob", "OnNativeAdPaid", kPayment},
    {"Pelora_NativeAdmob", "AppOpenAd_onAdLoadFailed", "No fill"},
    {"Pelora_NativeAdmob", "AppOpenAd_onPaidEvent", kPayment},
    {"Pelora_NativeAdmob", "RewardedInterstitial_OnRewarded", "coins_10"},
    {"Pelora_NativeAdmob", "RewardedInterstitial_onPaidEvent", kPayment},
    {"Pelora_NativeAppLovin", "OnNativeLoadedAdFailed", "unit_No fill"},
    {"Pelora_NativeAppLovin", "OnNativeAdPaid", kPayment},
};

// Starts with the bar that parts the JSON from the query put before it in the sample.
constexpr char kProfile[] =
    R"(|{"id":"7","name":"Ada","picture":{"data":{"height":128,"width":128,"is_silhouette":false,"url":"u"}}})";

void Deliver(Sandbox& sandbox, const std::string& node, const std::string& message, const std::string& text) {
    Local<LocalNativeBridge>().SendMessage(node, message, text);
    sandbox.Finish();
}

// The request comes before the reply, so that a task is there to be answered.
void ReadProfile(Sandbox& sandbox, const std::string& text) {
    const auto profile = fbig::FBInstantPlugin::GetMyProfile();
    Deliver(sandbox, "FBInstantObject", "OnGraphCallbackDone", text);
    // A reply that is not a profile gives none: no reply may throw.
    if (profile.Done()) profile.Result();
}

}  // namespace

Target NativeMessages() {
    const auto sandbox = std::make_shared<Sandbox>();
    sandbox->StartGame("offline");
    NativeAdmob::Ins();
    NativeAppLovin::Ins();
    fbig::FBInstantPlugin::Initialize();
    // Makes a failure of the set-up show here, not in the first run.
    sandbox->Finish();

    Target target;
    for (const Message& message : kMessages) {
        const std::string name = fmt::format("{}.{}", message.node, message.name);
        target.AddSample(name, message.text);
        // Captures a copy of the message, so the target does not depend on the loop.
        target.Add(name, [=](const std::string& text) { Deliver(*sandbox, message.node, message.name, text); });
    }
    target.AddSample("profile", std::string(fbig::FBInstantPlugin::kProfileQuery) + kProfile);
    target.Add("profile", [sandbox](const std::string& text) { ReadProfile(*sandbox, text); });
    return target;
}

}  // namespace pelora::fuzz

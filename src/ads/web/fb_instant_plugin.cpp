/*
 * Turns text messages from the web page into plugin events, and hands query replies to the
 * coroutines that wait for them. `Initialize` creates the receiving object, whose `OnCreate`
 * subscribes to the messages. `Ask` files a pending task under the query text, and
 * `OnGraphCallback` finds it again by that text and completes it.
 */
#include "ads/web/fb_instant_plugin.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "foundation/helpers/json_helper.h"
#include "platform/native_bridge.h"

namespace pelora::fbig {

void FBIGPictureData::Fields(FieldList& f) {
    f("height", height);
    f("width", width);
    f("is_silhouette", is_silhouette);
    f("url", url);
}

void FBIGPicture::Fields(FieldList& f) {
    f("data", data);
}

void FBIGProfileData::Fields(FieldList& f) {
    f("id", id);
    f("name", name);
    f("picture", picture);
}

void FBInstantObject::OnCreate() {
    FBInstantPlugin& plugin = FBInstantPlugin::Ins();
    // A message with a null event is only logged.
    const std::pair<const char*, Event<>*> messages[] = {
        {"Initialized", nullptr},
        {"OnBannerShowed", nullptr},
        {"OnInterstitialAdLoaded", &plugin.OnInterstitialAdReadyEvent},
        {"OnInterstitialAdLoadFailed", &plugin.OnInterstitialAdLoadFailedEvent},
        {"OnInterstitialAdShowSucceeded", &plugin.OnInterstitialAdShowSucceededEvent},
        {"OnInterstitialAdShowFailed", &plugin.OnInterstitialAdShowFailedEvent},
        {"OnRewardedAdLoaded", &plugin.OnRewardedAdReadyEvent},
        {"OnRewardedAdLoadFailed", &plugin.OnRewardedAdLoadFailedEvent},
        {"OnRewardedAdShowSucceeded", &plugin.OnRewardedAdShowSucceededEvent},
        {"OnRewardedAdShowFailed", &plugin.OnRewardedAdShowFailedEvent},
        {"OnRewardInterLoaded", &plugin.OnRewardInterReadyEvent},
        {"OnRewardInterLoadFailed", &plugin.OnRewardInterLoadFailedEvent},
        {"OnRewardInterShowSucceeded", &plugin.OnRewardInterShowSucceededEvent},
        {"OnRewardInterShowFailed", &plugin.OnRewardInterShowFailedEvent},
    };
    NativeReceiver& receiver = GetNode().Add<NativeReceiver>();
    for (const auto& [message, event] : messages) {
        // Message and event are captured as copies of the pointers, because the table is gone when
        // this method returns while the handlers live on.
        receiver.On(message).Add(*this, [message, event](const std::string&) {
            Log::Info("FBInstantObject - {}", message);
            if (event) (*event)();
        });
    }
    receiver.On("OnGraphCallbackDone").Add(*this, [&](const std::string& text) {
        plugin.OnGraphCallback(text, false);
    });
    receiver.On("OnGraphCallbackError").Add(*this, [&](const std::string& text) {
        plugin.OnGraphCallback(text, true);
    });
}

void FBInstantPlugin::Initialize() {
    if (Ins().fBInstantObject_) return;
    Node& node = Node::Create("FBInstantObject");
    // Without this the next scene load would take the receiver away, and the page's messages with
    // it.
    node.SurviveSceneLoads();
    Ins().fBInstantObject_ = node.Add<FBInstantObject>();
}

Task<std::optional<FBIGProfileData>> FBInstantPlugin::GetMyProfile() {
    const Answer answer = co_await Ins().Ask(kProfileQuery);
    if (!answer) co_return std::nullopt;
    // A malformed reply ends here as an empty result, so the caller has one case to test for every
    // kind of failure.
    try {
        co_return SerializeHelper::Deserialize<FBIGProfileData>(*answer);
    } catch (const std::exception& error) {
        Log::Error("The profile could not be read: {}", error.what());
        co_return std::nullopt;
    }
}

Task<FBInstantPlugin::Answer> FBInstantPlugin::Ask(const std::string& query) {
    // One request can be pending for each query text. The new entry is in place and its task taken
    // before the old one is completed with no answer. If that resumes the earlier waiter at once
    // and it asks again, it finds a consistent map, and this call still holds its own task.
    auto replaced = graphCallbacks_.extract(query);
    const Task<Answer> answer = graphCallbacks_[query].GetTask();
    if (replaced) replaced.mapped().SetResult(std::nullopt);
    return answer;
}

void FBInstantPlugin::OnGraphCallback(const std::string& text, bool failed) {
    // Only the first bar separates: "/me|a|b" gives the query "/me" and the answer "a|b". A query
    // must therefore contain no bar itself. Text without one is dropped.
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return;
    // Taken out of the map before it is completed, so a waiter that repeats the query gets a fresh
    // entry. A reply that nobody waits for, such as a second one, is ignored without a log line.
    auto request = graphCallbacks_.extract(text.substr(0, bar));
    if (!request) return;
    const std::string answer = text.substr(bar + 1);
    Log::Write(failed ? Log::Level::Error : Log::Level::Info, answer);
    request.mapped().SetResult(failed ? Answer() : answer);
}

}  // namespace pelora::fbig

/*
 * Asks a Java class what the player consents to and passes the answer on to FirebaseManager. The
 * request leaves through a static Java call, and its answer comes back as a message to this node,
 * where OnCompleted stores the text, derives four consent flags from it and then raises the event.
 */
#include "cloud/consent_info_updator.h"

#include "cloud/firebase_manager.h"
#include "foundation/platform/device_helpers.h"
#include "platform/native_bridge.h"

namespace pelora {
namespace {

constexpr int kStoreOnDevice = 1;
constexpr int kCreateAdProfile = 3;
constexpr int kSelectAdsByProfile = 4;
constexpr int kMeasureAds = 7;

struct ConsentState : PerWorld<ConsentState> {
    Event<> onUpdateCompleted;
    std::optional<ConsentInfoUpdator::PurposeConsents> result;
};

}  // namespace

Event<>& ConsentInfoUpdator::OnUpdateCompleted() {
    return ConsentState::Ins().onUpdateCompleted;
}

const std::optional<ConsentInfoUpdator::PurposeConsents>& ConsentInfoUpdator::PurposeConsentsResult() {
    return ConsentState::Ins().result;
}

// The answer finds this node by its name, and may come before the first frame.
void ConsentInfoUpdator::OnCreate() {
    GetNode().SetName("ConsentInfoUpdator");
    GetNode().Add<NativeReceiver>().On("OnCompleted").Add(this, &ConsentInfoUpdator::OnCompleted);
}

void ConsentInfoUpdator::UpdateConsentInfo() {
    AndroidUtil::CallJavaStaticMethod(kAndroidClassName, "UpdateConsentInfo");
}

void ConsentInfoUpdator::OnCompleted(std::string text) {
    // Stored before the event is raised, so a listener that reads PurposeConsentsResult sees this
    // answer.
    const PurposeConsents& purposes = ConsentState::Ins().result.emplace(PurposeConsents{std::move(text)});
    if (purposes.Valid()) {
        const bool storage = purposes.CheckAt(kStoreOnDevice);
        const bool personalization = purposes.CheckAt(kCreateAdProfile) && purposes.CheckAt(kSelectAdsByProfile);
        // With "1011001" all four flags are granted. With "0011001" the three that rest on storage
        // are denied, while personalization is still granted.
        FirebaseManager::UpdateConsentStatus(storage, storage, storage && purposes.CheckAt(kMeasureAds),
                                             personalization);
    }
    OnUpdateCompleted()();
}

}  // namespace pelora

/*
 * Sets the language and the locale, starts analytics, and lets the cloud start only after the
 * question of consent is settled. Both ways of asking, the built-in one and a subclass's own, meet
 * in `OnUpdateConsentCompleted`, which starts Firebase and completes the step.
 */
#include "core/boot/system_boot.h"

#include <clocale>

#include "ads/ads.h"
#include "analytics/tracking_manager.h"
#include "cloud/consent_info_updator.h"
#include "cloud/firebase_manager.h"
#include "cloud/remote_config.h"
#include "core/push_notification.h"
#include "engine/text/localization.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

void StartCloudClients() {
    RemoteConfig::Init();
    Ads::Init();
    PushNotification::Init();
}

}  // namespace

void SystemBoot::FixThaiCalendar() {
    // With a null locale the call only reads the current setting. A name such as "th_TH.UTF-8"
    // matches as well.
    const char* locale = std::setlocale(LC_TIME, nullptr);
    if (locale && std::string_view(locale).starts_with("th_TH")) std::setlocale(LC_TIME, "C");
}

void SystemBoot::FixFloatParse() {
    // Under a locale with a decimal comma, C functions such as `strtod` would read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MONETARY, "C");
}

void SystemBoot::OnStep() {
    Localization::Ins().SetLanguage(UserData::Language());
    FixThaiCalendar();
    FixFloatParse();
    TrackingManager::Init();

    if (CustomRequestConsentInfo()) return;
    // Added before the request, so that an answer that comes at once is heard.
    ConsentInfoUpdator::OnUpdateCompleted().Add(this, &SystemBoot::OnUpdateConsentCompleted);
    ConsentInfoUpdator::Ins().UpdateConsentInfo();
}

void SystemBoot::OnUpdateConsentCompleted() {
    // A later consent update must not complete this step a second time.
    ConsentInfoUpdator::OnUpdateCompleted().Remove(*this);
    // A slow cloud may be ready only when the boot scene has gone.
    FirebaseManager::onInitialized().Add(World::Current(), StartCloudClients);
    FirebaseManager::Init();
    Complete();
}

}  // namespace pelora

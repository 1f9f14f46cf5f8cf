/*
 * Creates the configured vendors, works out which events go to which of them, and then starts
 * them. Init does this once, in that order, and the configuration pointer it sets is also the sign
 * that events may pass. The vendors are owned by one list, while the default list and the routes
 * hold plain pointers into it, so a vendor that is dropped must leave those first. Quitting and
 * sign-in are reported to the default vendors only.
 */
#include "analytics/tracking_manager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/adjust_tracking.h"
#include "analytics/vendors/firebase_tracking_vendor.h"
#include "analytics/vendors/pelora_vendor.h"
#include "definitions/settings/third_party_config.h"

namespace pelora::tracking {
namespace {

template <class Vendor>
std::unique_ptr<TrackingVendor> Make() {
    return std::make_unique<Vendor>();
}

}  // namespace

TrackingManager::TrackingManager()
    : vendorClasses_{{"FirebaseTrackingVendor", Make<FirebaseTrackingVendor>},
                     {"AdjustTrackingVendor", Make<AdjustTrackingVendor>},
                     {"PeloraVendor", Make<PeloraVendor>},
                     {"AppFlyerTrackingVendor", Make<AppFlyerTrackingVendor>},
                     {"FBTrackingVendor", Make<FBTrackingVendor>},
                     {"GATrackingVendor", Make<GATrackingVendor>},
                     {"LionTrackingVendor", Make<LionTrackingVendor>}} {
    World::Current().onQuit.Add(*this, [this] {
        for (TrackingVendor* vendor : defaults_) vendor->OnApplicationQuit();
    });
}

// Call this before Init, which looks the classes up. A name already in the catalogue, built-in
// ones included, gets the new factory.
void TrackingManager::RegisterVendor(std::string className, VendorFactory make) {
    Ins().vendorClasses_[std::move(className)] = std::move(make);
}

void TrackingManager::Init() {
    TrackingManager& hub = Ins();
    // A boot step that waited for the network runs again, and must not double every event.
    if (hub.trackingConfig_) return;
    // Kept as a pointer and read again for each event, so the configuration must outlive the hub.
    hub.trackingConfig_ = &ThirdPartyConfig::Ins().trackingConfig;
    hub.CreateVendors(*hub.trackingConfig_);
    hub.StartVendors();
}

void TrackingManager::CreateVendors(const TrackingConfig& config) {
    for (const VendorConfig& entry : config.vendors) {
        if (!entry.enabled) continue;
        try {
            const auto found = vendorClasses_.find(entry.className);
            if (found == vendorClasses_.end()) throw std::invalid_argument("there is no such class");
            // Each vendor has its own allocation, so the pointers taken here stay valid when the
            // list grows.
            TrackingVendor& vendor = *vendors_.emplace_back(found->second());
            vendor.id = entry.id;
            if (entry.asDefault) defaults_.push_back(&vendor);
        } catch (const std::exception& error) {
            Log::Error("Can not create pelora.tracking.{}: {}", entry.className, error.what());
        }
    }
    for (const EventConfig& route : config.customEvents) {
        Vendors routed;
        for (const auto& vendor : vendors_) {
            // Disabled or failed vendors are not in the list, so their ids match nothing. A route
            // left without vendors is still stored, and its event then reaches nobody, not even
            // the defaults.
            if (std::ranges::count(route.vendorIds, vendor->id) > 0) routed.push_back(vendor.get());
        }
        customVendors_[TrackingEvent::Create(route.name).NameCode()] = std::move(routed);
    }
}

void TrackingManager::StartVendors() {
    for (auto& vendor : vendors_) {
        try {
            vendor->Init();
        } catch (const std::exception& error) {
            Log::Error("Can not start tracking vendor {}: {}", vendor->id, error.what());
            // The plain pointers go before the vendor is destroyed, or later events would be sent
            // through dangling ones. The emptied slot stays until the loop ends, because erasing
            // it here would invalidate the iteration.
            std::erase(defaults_, vendor.get());
            for (auto& [name, routed] : customVendors_) std::erase(routed, vendor.get());
            vendor.reset();
        }
    }
    std::erase(vendors_, nullptr);
}

void TrackingManager::SendEvent(std::string name, const TrackingPairs& pairs) {
    SendEvent(TrackingEvent::Create(std::move(name), pairs));
}

void TrackingManager::OnEvent(TrackingEvent& event) {
    if (!trackingConfig_) return;
    // Inserting leaves a parameter that the event already has untouched. It comes before the log
    // line, so the log shows what the vendors receive.
    for (const auto& parameter : defaultEventParameters_) event.contents.insert(parameter);
    if (trackingConfig_->debugLog) Log::Info("ONEVENT {}", event.ToString());

    const auto route = customVendors_.find(event.NameCode());
    // A route replaces the default vendors for its event and does not add to them.
    for (TrackingVendor* vendor : route != customVendors_.end() ? route->second : defaults_) vendor->OnEvent(event);
}

void TrackingManager::SetDefaultEventParameters(const std::string& key, TrackingValue value) {
    // Refused before anything is stored, so a default set earlier under this key remains. Defaults
    // may be set before Init.
    if (value.Absent()) throw std::invalid_argument("Value can not be null");
    Ins().defaultEventParameters_[key] = std::move(value);
}

void TrackingManager::OnUserLogin(const std::string& authId) {
    for (TrackingVendor* vendor : Ins().defaults_) vendor->OnUserLogin(authId);
}

}  // namespace pelora::tracking

#pragma once

#include <initializer_list>

#include "analytics/tracking_manager.h"
#include "cloud/firebase_manager.h"
#include "definitions/settings/global_config.h"
#include "definitions/settings/third_party_config.h"
#include "platform/local/backend/local_sinks.h"
#include "platform/local/web/tracking_server.h"
#include "support/player_test.h"

namespace pelora::tracking {

/// A game with no vendor configured, until a test lists some.
class TrackingTest : public PlayerTest {
protected:
    using Lines = std::vector<std::string>;

    void EditDefinitions() override {
        Config() = {};
        GlobalConfig::Ins().gameId = "donuts";
    }

    static TrackingConfig& Config() { return ThirdPartyConfig::Ins().trackingConfig; }

    /// Their ids count from 1.
    static void ListVendors(std::initializer_list<const char*> classNames) {
        for (const char* className : classNames) {
            VendorConfig& vendor = Config().vendors.emplace_back();
            vendor.id = static_cast<int>(Config().vendors.size());
            vendor.className = className;
        }
    }

    void StartCloud() {
        FirebaseManager::Init();
        RunFrames(5);
    }

    /// What the cloud's analytics were given, from the `first` on. Texts are quoted and doubles have a point.
    static Lines CloudEvents(std::size_t first = 0) {
        struct Writer {
            std::string operator()(std::int64_t whole) const { return fmt::to_string(whole); }
            std::string operator()(double real) const { return fmt::format("{:#}", real); }
            std::string operator()(const std::string& text) const { return "'" + text + "'"; }
        };
        Lines lines;
        for (const LoggedEvent& event : Local<LocalAnalytics>().Events()) {
            std::string& line = lines.emplace_back(event.name);
            for (const auto& [name, value] : event.parameters) line += " " + name + "=" + std::visit(Writer{}, value);
        }
        return {lines.begin() + first, lines.end()};
    }

    /// What the tracking server was posted, from the `first` on.
    static Lines Posts(std::size_t first = 0) {
        Lines lines;
        for (const auto& [name, form] : Service<TrackingServer>().Reports())
            lines.push_back(name + " " + EncodeForm(form));
        return {lines.begin() + first, lines.end()};
    }
};

}  // namespace pelora::tracking

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/enum_names.h"

namespace pelora {

// The names of these values appear in observer scopes, logs and analytics.

enum class AdsType : std::uint8_t { BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN };
constexpr std::string_view EnumNames(AdsType) {
    return "BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN";
}

enum class AdsNetworkID : std::uint8_t { APPLOVIN, ENGINE_NET, IRONSRC, ADMOB, FB_INSTANT, AMAZON };
constexpr std::string_view EnumNames(AdsNetworkID) {
    return "APPLOVIN, ENGINE_NET, IRONSRC, ADMOB, FB_INSTANT, AMAZON";
}

enum class NativeAdsType : std::uint8_t { SMALL, MEDIUM };
constexpr std::string_view EnumNames(NativeAdsType) {
    return "SMALL, MEDIUM";
}

/// Where a native ad goes.
struct AdsRect {
    float width = 0;
    float height = 0;
    float top = 0;
    float left = 0;
    float x = 0;
    float y = 0;

    AdsRect() = default;
    AdsRect(float x, float y, float width, float height) : width(width), height(height), top(y), left(x), x(x), y(y) {}

    std::string ToString() const { return fmt::format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height); }
    bool operator==(const AdsRect&) const = default;
};

/// What an ad network paid for one impression.
struct AdsValue {
    std::string adUnit;
    std::string adsFormat;
    std::string adsSourceName;
    /// In whole units of the currency, whatever the name says.
    double valueMicros = 0;
    std::string currencyCode;
    int precisionType = 0;
};

}  // namespace pelora

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "definitions/settings/ads_types.h"
#include "engine/data/ordered_map.h"

namespace pelora::tracking {

/// The value of one parameter of an event. It may be absent, and then no vendor sends it.
class TrackingValue {
public:
    using Held = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

    TrackingValue() = default;
    TrackingValue(const char* text) : held_(std::string(text)) {}
    TrackingValue(std::string text) : held_(std::move(text)) {}
    TrackingValue(int number) : held_(std::int64_t{number}) {}
    TrackingValue(std::int64_t number) : held_(number) {}
    TrackingValue(double number) : held_(number) {}
    TrackingValue(bool flag) : held_(flag) {}
    template <class T>
    TrackingValue(std::optional<T> value) : TrackingValue(value ? TrackingValue(*std::move(value)) : TrackingValue()) {}

    bool Absent() const { return std::holds_alternative<std::monostate>(held_); }
    const Held& Get() const { return held_; }

    /// Flags read "True" and "False", and an absent value is empty.
    std::string ToString() const;

    bool operator==(const TrackingValue&) const = default;

private:
    Held held_;
};

/// Parameters as a caller lists them: `{{kLevel, 3}, {kLevelMode, mode}}`.
using TrackingPairs = std::vector<std::pair<std::string, TrackingValue>>;
using TrackingParameters = OrderedMap<std::string, TrackingValue>;
using OptionalText = std::optional<std::string>;

namespace TrackingHelper {

/// Leaves absent values out. Of two values of one name the later wins.
TrackingParameters ParseParameters(const TrackingPairs& pairs);

}  // namespace TrackingHelper

enum class EventType { Normal, Ads };
enum class AdsAction { None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill };

/// Something that happened, on its way from the hub to the vendors: a name and its parameters in order.
class TrackingEvent {
public:
    static TrackingEvent Create(std::string name, const TrackingPairs& pairs = {});
    static TrackingEvent Create(std::string name, int value);
    static TrackingEvent Create(std::string name, std::same_as<TrackingParameters> auto contents) {
        TrackingEvent event(std::move(name), EventType::Normal);
        event.contents = std::move(contents);
        return event;
    }

    const std::string& Name() const { return name_; }
    /// Equal for equal names.
    std::size_t NameCode() const { return std::hash<std::string>{}(name_); }
    EventType Type() const { return type_; }

    /// "<boot_step> (step,3)|".
    std::string ToString() const;

    std::optional<int> value;
    TrackingParameters contents;

protected:
    TrackingEvent(std::string name, EventType type) : name_(std::move(name)), type_(type) {}

private:
    std::string name_;
    EventType type_;
};

/// An event in the life of one ad. Its first two parameters are the network and the placement.
class TrackingAdsEvent : public TrackingEvent {
public:
    /// One of the `pairs` replaces a parameter of the same name.
    static TrackingAdsEvent CreateAds(std::string name, pelora::AdsType adsType, AdsAction action,
                                      OptionalText adsNetwork, OptionalText placement, const TrackingPairs& pairs = {});

    pelora::AdsType AdsType() const { return adsType_; }
    AdsAction Action() const { return action_; }
    const OptionalText& AdsNetwork() const { return adsNetwork_; }
    const OptionalText& Placement() const { return placement_; }

private:
    explicit TrackingAdsEvent(std::string name) : TrackingEvent(std::move(name), EventType::Ads) {}

    pelora::AdsType adsType_{};
    AdsAction action_ = AdsAction::None;
    OptionalText adsNetwork_;
    OptionalText placement_;
};

}  // namespace pelora::tracking

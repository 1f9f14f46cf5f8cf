/*
 * Builds events and renders them as text. Listed pairs pass through ParseParameters, which drops
 * absent values, and end up in the event's contents. An ads event also keeps its network and
 * placement as typed members, so vendors can read them without searching the contents.
 */
#include "analytics/tracking_event.h"

#include <fmt/format.h>

#include "analytics/tracking_constants.h"

namespace pelora::tracking {

std::string TrackingValue::ToString() const {
    struct Writer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // Gives the shortest digits that read back as the same number: 0.25 becomes "0.25", where
        // std::to_string would give "0.250000".
        std::string operator()(double number) const { return fmt::to_string(number); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Writer{}, held_);
}

TrackingParameters TrackingHelper::ParseParameters(const TrackingPairs& pairs) {
    TrackingParameters parameters;
    for (const auto& [name, value] : pairs) {
        // An absent value does not clear an earlier one: level 3 followed by an absent level
        // leaves 3.
        if (!value.Absent()) parameters[name] = value;
    }
    return parameters;
}

TrackingEvent TrackingEvent::Create(std::string name, const TrackingPairs& pairs) {
    return Create(std::move(name), TrackingHelper::ParseParameters(pairs));
}

TrackingEvent TrackingEvent::Create(std::string name, int value) {
    TrackingEvent event(std::move(name), EventType::Normal);
    // The number stays out of the contents, so ToString does not show it.
    event.value = value;
    return event;
}

std::string TrackingEvent::ToString() const {
    std::string text = fmt::format("<{}> ", name_);
    for (const auto& [name, parameter] : contents) text += fmt::format("({},{})|", name, parameter.ToString());
    return text;
}

TrackingAdsEvent TrackingAdsEvent::CreateAds(std::string name, pelora::AdsType adsType, AdsAction action,
                                             OptionalText adsNetwork, OptionalText placement,
                                             const TrackingPairs& pairs) {
    TrackingAdsEvent event(std::move(name));
    // Set directly, not through ParseParameters, so both names hold their place even when absent.
    // The texts are copied here and moved into the members only at the end; moving them earlier
    // would leave these parameters empty.
    event.contents[TrackingConstants::kAdNetwork] = adsNetwork;
    event.contents[TrackingConstants::kPlacement] = placement;
    for (const auto& [key, parameter] : TrackingHelper::ParseParameters(pairs)) event.contents[key] = parameter;
    event.adsType_ = adsType;
    event.action_ = action;
    event.adsNetwork_ = std::move(adsNetwork);
    event.placement_ = std::move(placement);
    return event;
}

}  // namespace pelora::tracking

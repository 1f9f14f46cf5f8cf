#pragma once

#include <string>
#include <vector>

#include "definitions/settings/ads_config.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/routines/task.h"

namespace pelora {

class AdsNetwork;

/// One network's ads of one format: it loads, shows and hides them through that network, and reports what happened.
class AdsDisplayer : public Owner {
public:
    using AdsDisplayerEvent = Event<>;
    /// Carries a code and a message.
    using AdsDisplayerEventError = Event<int, const std::string&>;

    AdsDisplayer(AdsType type, AdsNetwork& network, const DisplayConfig& config)
        : type_(type), network_(network), config_(config) {}
    virtual ~AdsDisplayer() = default;

    AdsDisplayerEvent onAdsLoaded;
    AdsDisplayerEventError onAdsLoadFailed;
    AdsDisplayerEvent onAdsShow;
    AdsDisplayerEvent onAdsShowFailed;
    AdsDisplayerEvent onAdsClicked;
    /// A rewarded ad has closed, with the reward or without it.
    AdsDisplayerEvent onAdsShowCompleted;
    AdsDisplayerEvent onAdsCancel;
    /// Also ends a failed show.
    AdsDisplayerEvent onAdsHide;

    AdsType Type() const { return type_; }
    const DisplayConfig& Config() const { return config_; }
    int Order() const { return config_.order; }
    AdsNetwork& Network() const { return network_; }
    AdsNetworkID NetworkID() const;
    std::string NetworkName() const;

    /// The ad unit and its backup, and the same as lists.
    const std::string& Placement() const { return config_.placement; }
    const std::string& Placement2nd() const { return config_.placement2nd; }
    std::vector<std::string> Placements() const { return Units(config_.placements, Placement()); }
    std::vector<std::string> Placement2nds() const { return Units(config_.placement2nds, Placement2nd()); }

    bool IsAdReady() const { return isAdReady_; }
    virtual bool Available() const { return IsAdReady(); }
    /// In window pixels.
    virtual Vec2 Size() const { return {}; }

    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    static constexpr float kRetrySeconds = 3;

    void SetAdReady(bool ready) { isAdReady_ = ready; }
    void MarkLoaded();

    /// Calls `RetryLoad` after so many real seconds, unless such a call is due already.
    void RetryAfter(float seconds);
    virtual void RetryLoad() { Load(); }

private:
    std::vector<std::string> Units(const std::vector<std::string>& many, const std::string& one) const;

    AdsType type_;
    AdsNetwork& network_;
    DisplayConfig config_;
    bool isAdReady_ = false;
    Routine retry_;
};

/// A displayer whose ads close themselves.
class AutoHideDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Hide() override {}
};

}  // namespace pelora

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/task.h"
#include "platform/ad_presenter.h"

namespace pelora {

class LocalAds;

/// One ad unit of the embedded service, which reports to the callbacks that it was given. A full-screen ad is used up
/// by its show; a banner or a native ad stays loaded.
///
/// Calls: "ads.load.NETWORK.FORMAT.UNIT" and "ads.show.NETWORK.FORMAT.UNIT", as in "ads.load.applovin.rewarded".
class LocalAdUnit : public Owner {
public:
    LocalAdUnit(LocalAds& service, std::string network, AdFormat format, std::string name, AdCallbacks& callbacks);

    const std::string& Name() const { return name_; }
    AdFormat Format() const { return format_; }
    bool Ready() const { return ready_; }
    bool OnScreen() const { return onScreen_; }

    /// Does nothing while it has an ad. The task is done once the outcome has been reported.
    Task<> Load();
    /// Loads until it has an ad.
    Task<> KeepLoading();

    /// `look` matters to native ads only.
    void Show(AdCard look = {});
    /// For a banner or a native ad: puts the next ad in its place; takes it away.
    void Refresh();
    void Hide();

    /// What the player can do to the ad on screen. Closing a rewarded ad before its end forfeits the reward.
    void Click();
    void Close();

private:
    bool FullScreen() const { return format_ != AdFormat::Banner && format_ != AdFormat::Native; }
    bool Rewards() const { return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial; }
    std::string Call(std::string_view verb) const;
    void Open(bool hadAd);
    void Draw();
    void Erase();
    void Later(std::function<void()> report);

    LocalAds& service_;
    std::string network_;
    AdFormat format_;
    std::string name_;
    AdCallbacks& callbacks_;
    AdCard look_;
    Handle<Node> card_;
    bool ready_ = false;
    bool onScreen_ = false;
};

/// The ad service behind every network's SDK and native class. It always has an ad, unless `Faults` says otherwise, and
/// has the `AdPresenter` draw it, if there is one. One full-screen ad shows at a time.
class LocalAds : public Owner {
public:
    /// How long a rewarded ad lasts, whatever the time scale.
    static constexpr float kRewardSeconds = 3;

    /// What each ad is said to earn.
    std::optional<double> revenue = 0;

    /// Makes the unit when it is first asked for.
    LocalAdUnit& Unit(const std::string& network, AdFormat format, const std::string& name, AdCallbacks& callbacks);

    /// The unit whose ad of this format is on screen, or null.
    LocalAdUnit* OnScreen(AdFormat format);
    bool CoversScreen() const { return fullScreen_ != nullptr; }

    /// Whether an ad is coming, going, or has yet to be watched to its end.
    bool Busy() const { return reportsDue_ > 0 || (fullScreen_ && Time::Unscaled() < watchedAt_); }

private:
    friend class LocalAdUnit;

    std::map<std::tuple<std::string, AdFormat, std::string>, LocalAdUnit> units_;
    LocalAdUnit* fullScreen_ = nullptr;
    double watchedAt_ = 0;
    int reportsDue_ = 0;
    int adsShown_ = 0;
};

}  // namespace pelora

/*
 * Plays the part of an ad network inside the program. A unit loads, is shown as a card and reports
 * each step through its callbacks. Full-screen ads are used up by one show and take turns through
 * a slot in the service, while other formats stay loaded and can be drawn again. Load and show
 * calls go through the fault settings by name, so failures can be provoked. Reports about a shown
 * ad are posted, and the service counts those still due.
 */
#include "platform/local/ads/local_ads.h"

#include "platform/local/faults.h"

namespace pelora {
namespace {

constexpr int kNoFill = 204;
constexpr double kRetrySeconds = 3;
constexpr char kSource[] = "House";

const char* NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "reward_inter";
        case AdFormat::AppOpen: return "app_open";
        case AdFormat::Native: return "native";
    }
    return "";
}

/// Impressions spell the formats in the way that analytics expect of an SDK.
const char* LabelOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        default: return NameOf(format);
    }
}

bool Succeeds(const std::string& call) {
    try {
        Faults::Ins().Check(call);
        return true;
    } catch (const ServiceError&) {
        return false;
    }
}

}  // namespace

LocalAdUnit::LocalAdUnit(LocalAds& service, std::string network, AdFormat format, std::string name,
                         AdCallbacks& callbacks)
    : service_(service), network_(std::move(network)), format_(format), name_(std::move(name)), callbacks_(callbacks) {}

std::string LocalAdUnit::Call(std::string_view verb) const {
    // The fault settings know a call by this name, such as "ads.load.admob.native.u.0" for unit
    // "u.0".
    return fmt::format("ads.{}.{}.{}.{}", verb, network_, NameOf(format_), name_);
}

Task<> LocalAdUnit::Load() {
    if (ready_) co_return;
    try {
        co_await Faults::Ins().Serve(Call("load"), [] {});
    } catch (const ServiceError&) {
        callbacks_.loadFailed({kNoFill, "No fill"});
        co_return;
    }
    ready_ = true;
    callbacks_.loaded();
}

Task<> LocalAdUnit::KeepLoading() {
    co_await Load();
    // A failed load leaves the unit not ready, so each failure is reported and followed by a wait
    // before the next try.
    while (!ready_) {
        co_await RealSeconds(kRetrySeconds);
        co_await Load();
    }
}

void LocalAdUnit::Show(AdCard look) {
    look_ = std::move(look);
    // The loaded state is taken at once, although opening happens later. A second show before then
    // finds no ad and fails, so one load can't be shown twice.
    if (FullScreen()) return Later([this, hadAd = std::exchange(ready_, false)] { Open(hadAd); });
    if (ready_ && !onScreen_) Draw();
}

void LocalAdUnit::Open(bool hadAd) {
    // An ad that finds the slot taken fails too, and needs a new load.
    if (!hadAd || service_.fullScreen_ || !Succeeds(Call("show"))) return callbacks_.displayFailed();
    service_.fullScreen_ = this;
    service_.watchedAt_ = Time::Unscaled() + (Rewards() ? LocalAds::kRewardSeconds : 0);
    if (Rewards()) {
        look_.seconds = LocalAds::kRewardSeconds;
        look_.progress = [end = service_.watchedAt_] {
            const double left = end - Time::Unscaled();
            // Held below 1 while time remains, so that rounding can't show the wait as complete
            // too early. Halfway through it gives 0.5.
            return left > 0 ? std::min(1 - static_cast<float>(left) / LocalAds::kRewardSeconds, 0.999f) : 1;
        };
    }
    Draw();
    callbacks_.opened();
    callbacks_.displayed();
}

void LocalAdUnit::Draw() {
    onScreen_ = true;
    look_.format = format_;
    look_.serial = service_.adsShown_++;
    look_.onClick = {this, &LocalAdUnit::Click};
    look_.onClose = {this, &LocalAdUnit::Close};
    // Without a presenter no card appears, but the ad still counts as on screen and reports its
    // revenue.
    if (auto* presenter = World::Current().Find<AdPresenter>()) {
        card_ = presenter->Present(look_);
        card_->Add<AdCardMark>();
    }
    Later([this] { callbacks_.revenuePaid({kSource, name_, LabelOf(format_), service_.revenue}); });
}

void LocalAdUnit::Erase() {
    onScreen_ = false;
    if (card_) card_->Destroy();
}

void LocalAdUnit::Refresh() {
    if (!onScreen_) return;
    Erase();
    // Drawing again gives the card a new serial number and reports another impression.
    Draw();
}

void LocalAdUnit::Hide() {
    if (!FullScreen()) Erase();
}

void LocalAdUnit::Click() {
    if (onScreen_) Later([this] { callbacks_.clicked(); });
}

void LocalAdUnit::Close() {
    // Only the ad holding the slot can close, so a repeated close can't report or reward twice.
    if (service_.fullScreen_ != this) return;
    service_.fullScreen_ = nullptr;
    Erase();
    // Whether the reward was earned is settled at the moment of closing, not when the report runs.
    // An early close reports only that the ad is hidden.
    Later([this, earned = Rewards() && Time::Unscaled() >= service_.watchedAt_] {
        if (earned) callbacks_.rewarded();
        callbacks_.hidden();
    });
}

void LocalAdUnit::Later(std::function<void()> report) {
    // A report may take one more frame to reach the game, as a native message.
    ++service_.reportsDue_;
    World::Current().Post(*this, [this, report = std::move(report)] {
        // The countdown is posted before the report runs, so the report still counts as due while
        // the game handles it.
        World::Current().Post(*this, [this] { --service_.reportsDue_; });
        report();
    });
}

LocalAdUnit& LocalAds::Unit(const std::string& network, AdFormat format, const std::string& name,
                            AdCallbacks& callbacks) {
    // One unit exists for each network, format and name. When it exists already, the callbacks
    // passed here are ignored and the first ones stay in use.
    return units_.try_emplace({network, format, name}, *this, network, format, name, callbacks).first->second;
}

LocalAdUnit* LocalAds::OnScreen(AdFormat format) {
    for (auto& [key, unit] : units_) {
        if (unit.Format() == format && unit.OnScreen()) return &unit;
    }
    return nullptr;
}

}  // namespace pelora

/*
 * Lays out one screen with ad buttons, native slots and a banner, and writes the outcome of the
 * latest ad to a label. The three ad buttons are wired through one local helper, which pairs a
 * button's completion event with the name to print.
 */
#include "driver/samples/ads_sample.h"

#include "ads/widgets/ads_layouts.h"
#include "engine/core/template.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

void BuildAdsSample(Node& root) {
    Slab(root, kBiscuit, 0);
    BannerStrip(root);
    auto page = Column(root, 32).At(0, 60);
    Ribbon(page, "Ads");
    Label& outcome = Heading(page, "No ad yet");
    const auto report = [&outcome](AdsButton& button, std::string what) {
        // The name is copied because the handler runs after this builder has returned; the label
        // can be held by reference, as it is part of the node tree.
        button.showAdsCompleted.Add(outcome, [&outcome, what](bool completed) {
            outcome.SetText(fmt::format("{}: {}", what, completed ? "completed" : "not completed"));
        });
    };
    report(RewardAdButton(page, "rewardedBtn", "Rewarded").Width(640), "Rewarded");
    report(RewardInterstitialButton(page, "rewardInterBtn", "Rewarded break").Width(640), "Rewarded break");
    auto interstitial = InterstitialButton(page, "interstitialBtn", "Break").Width(640);
    interstitial->button->onPlainClick.Add(root, [] { Ads::ForceShowInterstitial() = true; });
    report(interstitial, "Break");
    NativeAdSlot(page, NativeAdsType::MEDIUM);
    NativeAdSlot(page, NativeAdsType::SMALL);
    Ads::ShowBanner();
}

}  // namespace

void AddAdsSample() {
    Templates::Ins().Add(TemplateKind::Screen, "AdsSample", BuildAdsSample);
}

}  // namespace pelora

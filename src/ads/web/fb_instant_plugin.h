#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora {
class FieldList;
}

namespace pelora::fbig {

// The field names are the keys of the web platform's profile reply.

struct FBIGPictureData {
    int height = 0;
    int width = 0;
    bool is_silhouette = false;
    std::string url;

    void Fields(FieldList& f);
};

struct FBIGPicture {
    FBIGPictureData data;

    void Fields(FieldList& f);
};

struct FBIGProfileData {
    std::string id;
    std::string name;
    FBIGPicture picture;

    void Fields(FieldList& f);
};

/// Takes the text messages of the web page around the game, and passes them to the plugin.
class FBInstantObject : public Component {
public:
    void OnCreate() override;
};

/// The bridge to the page that hosts a web build. This build has no page, so the ad calls reach nobody and no query is
/// sent; what arrives at `FBInstantObject` is handled all the same.
class FBInstantPlugin : public PerWorld<FBInstantPlugin> {
public:
    static constexpr char kProfileQuery[] = "/me?fields=id,name,picture.width(128).height(128)";

    /// Makes the receiving object, unless there is one.
    static void Initialize();

    /// No profile after an error, for a reply that is not a profile, or when a later request takes this one's place.
    static Task<std::optional<FBIGProfileData>> GetMyProfile();

    static void LoadBanner(const std::string& /*adPlacementId*/) {}
    static void HideBanner() {}
    static void LoadInterstitial(const std::string& /*adPlacementId*/) {}
    static void ShowInterstitial() {}
    static void LoadRewardAd(const std::string& /*adPlacementId*/) {}
    static void ShowRewardAd() {}
    static void LoadRewardInterAd(const std::string& /*adPlacementId*/) {}
    static void ShowRewardInterAd() {}

    Event<> OnInterstitialAdReadyEvent;
    Event<> OnInterstitialAdLoadFailedEvent;
    Event<> OnInterstitialAdShowSucceededEvent;
    Event<> OnInterstitialAdShowFailedEvent;
    Event<> OnRewardedAdReadyEvent;
    Event<> OnRewardedAdLoadFailedEvent;
    Event<> OnRewardedAdShowSucceededEvent;
    Event<> OnRewardedAdShowFailedEvent;
    Event<> OnRewardInterReadyEvent;
    Event<> OnRewardInterLoadFailedEvent;
    Event<> OnRewardInterShowSucceededEvent;
    Event<> OnRewardInterShowFailedEvent;

private:
    friend class FBInstantObject;

    /// The result text of a query; none when it failed.
    using Answer = std::optional<std::string>;

    Task<Answer> Ask(const std::string& query);
    /// The text is the query, a "|", and the result or the error.
    void OnGraphCallback(const std::string& text, bool failed);

    Handle<FBInstantObject> fBInstantObject_;
    std::map<std::string, TaskSource<Answer>> graphCallbacks_;
};

}  // namespace pelora::fbig

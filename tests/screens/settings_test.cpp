/*
 * Drives the settings popup, the mixer and the rating prompt in a running game and checks what is
 * kept. Volumes are set by slider or stored value, then read through the mixer after a restart or
 * a fresh launch. The switches mute without overwriting those stored volumes.
 */
#include "foundation/audio/mixer_volume.h"
#include "platform/local/local_app_store.h"
#include "platform/local/local_services.h"
#include "screens/ingame/ingame_view.h"
#include "screens/screens_test.h"
#include "screens/settings/mixer_controller.h"
#include "screens/settings/setting_widgets.h"

namespace pelora {
namespace {

using namespace UserProperty;
using MixerVolume::GetVolume;
using SettingsTest = ScreensTest;

TEST_F(SettingsTest, VolumesComeBackAfterARestartAndTheLeftEndIsSilence) {
    Tap("settingsBtn");
    Find("musicSlider").Require<Slider>().SetValue(-12);
    const Rect track = Find("soundSlider").WorldRect();
    // The drag ends a fifth of the track's width beyond its left end, so the slider has to stop at
    // fraction 0, which gives -80.
    driver->Player().Drag(track.Center(), track.At({-0.2f, 0.5f}));

    Restart();
    EXPECT_EQ(GetVolume("music"), -12);
    EXPECT_EQ(GetVolume("sfx"), -80);
    Tap("settingsBtn");
    EXPECT_EQ(Find("musicSlider").Require<Slider>().Value(), -12);
    EXPECT_EQ(Find("soundSlider").Require<Slider>().Fraction(), 0);
}

TEST_F(SettingsTest, WhatIsSwitchedOffIsNeverHeardAndComesBackAtItsStoredVolume) {
    SetMusicVolume(-12);
    SetSFXVolume(-6);
    MixerController::Ins().SetMusicVolume(false);
    MixerController::Ins().SetSfxVolume(false);
    World::Current().Quit();

    Launch();
    ASSERT_TRUE(RunUntil([] { return GetVolume("music") == -80; }));
    EXPECT_FALSE(RunUntil([] { return GetVolume("music") != -80 || GetVolume("sfx") != -80; }, 4));

    MixerController& mixer = MixerController::Ins();
    // While music is off its completion callback must not run either.
    mixer.SetMusicSound(0, 0, {*this, [] { ADD_FAILURE(); }});
    mixer.SetSfxVolume(true);
    EXPECT_EQ(GetVolume("music"), -80);
    EXPECT_EQ(GetVolume("sfx"), -6);
    mixer.SetGameSound();
    EXPECT_EQ(GetVolume("music"), -80);
    EXPECT_EQ(GetVolume("sfx"), 5);
    mixer.SetMusicVolume(true);
    EXPECT_EQ(GetVolume("music"), -12);

    bool faded = false;
    // The fade goes from -12 to -2 in one second, so half way it is near -7.
    mixer.SetMusicSound(-2, 1, {*this, [&] { faded = true; }});
    RunSeconds(0.5);
    EXPECT_NEAR(GetVolume("music"), -7, 0.5);
    EXPECT_TRUE(RunUntil([&] { return faded; }));
}

TEST_F(SettingsTest, TheVibrationSwitchFlipsOnceAtATimeAndReopensAsItWasLeft) {
    const auto knobSide = [] { return Find("vibrationToggle").Require<ToggleSound>().toggle->AnchoredPosition().x; };
    Tap("settingsBtn");
    EXPECT_GT(knobSide(), 0);
    Drive("tap vibrationToggle");
    // This click comes before the first flip has settled. Were it counted, the switch would be on
    // again.
    Find("vibrationToggle").Require<Button>().Click();
    RunSeconds(1);
    EXPECT_FALSE(HapticOn());

    Tap("closeBtn");
    Tap("settingsBtn");
    EXPECT_LT(knobSide(), 0);
    EXPECT_TRUE(Shows("Off"));
}

TEST_F(SettingsTest, EveryFifthStageAsksForARatingUntilThereIsOne) {
    Drive("start");
    // Leaves the popup open when it appears, so the caller closes it before the next tap.
    const auto asksAt = [this](int stage) {
        IngameView::Ins()->ActiveLevelUpIconNoti(stage);
        Drive("settle");
        return IsOpen("RatingPopup");
    };
    EXPECT_FALSE(asksAt(0));
    EXPECT_FALSE(asksAt(7));
    ASSERT_TRUE(asksAt(5));
    Tap("closeBtn");

    ASSERT_TRUE(asksAt(10));
    Tap("star3");
    Tap("ratingButton");
    EXPECT_FALSE(asksAt(15));
    EXPECT_EQ(Local<LocalStoreReview>().Launched(), 0);

    // Without a star chosen, the button goes on to the store review.
    SetHasRated(0);
    ASSERT_TRUE(asksAt(5));
    Tap("ratingButton");
    EXPECT_EQ(Local<LocalStoreReview>().Launched(), 1);
}

}  // namespace
}  // namespace pelora

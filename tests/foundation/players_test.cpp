/*
 * Plays music and sounds through the players and checks the voices and history of the shared
 * Audio, as well as the fades of the mixer. RunSeconds moves the clock, and the checks fall
 * between the start and end of a fade, delay or window, which brackets its length without reading
 * it.
 */
#include "foundation/audio/mixer_volume.h"
#include "foundation/audio/music_player.h"
#include "foundation/audio/sound_player.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayersTest : public WorldTest {
protected:
    template <class Player>
    static Player& Add(SoundData sound) {
        return Node::Create("Player").Add<Player>(std::move(sound));
    }

    static MusicPlayer& AddLoopingClip(std::string name) {
        auto& player = Add<MusicPlayer>({.source = SoundData::Source::AudioClip, .audioClip = {std::move(name)}});
        // Looping keeps a short clip from ending by itself in the middle of a fade.
        player.loop = true;
        return player;
    }

    Audio& audio = Audio::Ins();
};

TEST_F(PlayersTest, MusicCrossFadesToAnotherTrackAndIgnoresTheSameOne) {
    Add<MusicPlayer>({"Music", "IngameMusic"});
    // Nobody calls Play here: both players start by themselves, and the second finds its track
    // already playing.
    Add<MusicPlayer>({"Music", "IngameMusic"});
    RunSeconds(1);
    ASSERT_EQ(audio.Playing().size(), 1u);
    const Handle<Voice> old = audio.Playing().front();

    MusicPlayer& next = AddLoopingClip("Sfx/Oven");
    next.volume = 0.5f;
    next.Play();
    const Handle<Voice> fresh = audio.Playing().back();
    RunSeconds(0.25);
    // A quarter of a second is half of the fade: old has gone from 1 to 0.5, and fresh has reached
    // half of its own volume of 0.5.
    EXPECT_NEAR(old->Volume(), 0.5, 0.04);
    EXPECT_NEAR(fresh->Volume(), 0.25, 0.02);
    RunSeconds(0.3);
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh->Volume(), 0.5);

    next.Stop(true);
    EXPECT_TRUE(fresh);
    RunSeconds(0.6);
    EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(PlayersTest, MusicWithoutFadingReplacesTheTrackAtOnce) {
    AddLoopingClip("Sfx/Oven").Play();
    MusicPlayer& next = AddLoopingClip("Sfx/Brush");
    next.playWithFading = false;
    next.Play();
    // The second call must not restart the track, or the history would list it twice.
    next.Play();
    EXPECT_THAT(audio.History(), ElementsAre("Sfx/Oven", "Sfx/Brush"));
    EXPECT_EQ(audio.Playing().size(), 1u);
    next.Stop(false);
    EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(PlayersTest, ASoundPlaysAtItsStartAndEachEnablingButNeverTwiceAtOnce) {
    // With game time stopped, the delay of 0.5 seconds must still run out.
    Time::SetScale(0);
    auto& player = Add<SoundPlayer>({"Sfx", "Oven"});
    player.playOnStart = true;
    player.delayOnStart = 0.5f;
    RunSeconds(0.4);
    EXPECT_THAT(audio.History(), IsEmpty());
    RunSeconds(0.2);
    player.Play();
    EXPECT_EQ(audio.History().size(), 1u);

    player.Stop();
    player.delayOnStart = 0;
    player.SetEnabled(false);
    // With the delay now 0, enabling plays at once, without a frame in between.
    player.SetEnabled(true);
    EXPECT_EQ(audio.History().size(), 2u);
}

TEST_F(PlayersTest, ASingleChannelWindowEndsEvenWhenItsPlayerHasGone) {
    auto& first = Add<SoundPlayer>({"Sfx", "Coin"});
    auto& second = Add<SoundPlayer>({"Sfx", "Coin"});
    auto& other = Add<SoundPlayer>({"Sfx", "Pick"});
    first.singleChannel = second.singleChannel = other.singleChannel = true;
    first.Play();
    first.GetNode().Destroy();
    // At 0.05 seconds the window opened by the first Coin still blocks the second player, but not
    // the different sound. At 0.15 it has closed, although the player that opened it was
    // destroyed.
    RunSeconds(0.05);
    second.Play();
    other.Play();
    RunSeconds(0.1);
    second.Play();
    EXPECT_THAT(audio.History(), ElementsAre("Sfx/Coin", "Sfx/Pick", "Sfx/Coin"));
}

TEST_F(PlayersTest, ANewMixerFadeTakesOverFromTheValueReached) {
    const std::string music = MixerVolume::MusicParam();
    MixerVolume::ToMute(MixerVolume::SfxParam(), 0);
    EXPECT_EQ(audio.MainMixer().Get("sfx"), -80);
    MixerVolume::SetVolume(MixerVolume::IngameSfxParam(), -6);
    EXPECT_EQ(audio.MainMixer().Get("ingame-sfx"), -6);

    MixerVolume::ToMute(music, 4);
    RunSeconds(2);
    MixerVolume::ToUnmute(music, 1);
    RunSeconds(0.5);
    // Two of four seconds bring the mute from 0 to -40, and half of the one-second unmute then
    // reaches -20. Starting again from -80 would give -40.
    EXPECT_NEAR(MixerVolume::GetVolume(music), -20, 1);
    // Runs past the moment the old mute would have ended, to show that it no longer writes the
    // volume.
    RunSeconds(3);
    EXPECT_EQ(MixerVolume::GetVolume(music), 0);
}

}  // namespace
}  // namespace pelora

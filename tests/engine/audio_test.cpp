/*
 * Checks playback from the sound files up to the device. Most tests drive the Audio singleton by
 * running frames, and several swap in an output that records the gains it is told, so mixing and
 * pausing can be read back as numbers. The device tests instead open SDL's file-writing driver and
 * look for non-zero bytes, which takes real time. Voices are held through handles that turn false
 * once the voice has ended.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/data/content.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

// Holds one gain per voice that has started and not been stopped, so the size of the map is the
// number of sounding voices. SetGain uses at(), which throws for an id that is not in the map.
struct FakeOutput : AudioOutput {
    void Start(VoiceId id, const Playback& playback) override {
        gains[id] = playback.gain;
        streamed = playback.streamed;
    }
    void SetGain(VoiceId id, float gain) override { gains.at(id) = gain; }
    void Stop(VoiceId id) override { gains.erase(id); }
    void SetPaused(bool value) override { paused = value; }

    std::map<VoiceId, float> gains;
    bool streamed = false;
    bool paused = false;
};

class AudioTest : public WorldTest {
protected:
    static std::filesystem::path PathOf(const std::string& name) { return *Content::Ins().Path("sounds/" + name); }

    FakeOutput& UseFakeOutput() {
        auto output = std::make_unique<FakeOutput>();
        // The reference is taken before ownership moves to audio; it stays valid until the output
        // is replaced.
        FakeOutput& fake = *output;
        audio.SetOutput(std::move(output));
        return fake;
    }

    Audio& audio = Audio::Ins();
    // Measured from the file itself, so the timings in the tests follow the clip's real length.
    const double coinSeconds = *SoundFileDuration(PathOf("Sfx/Coin.wav"));
};

TEST_F(AudioTest, ReadsDurationsAndRefusesDamagedFiles) {
    EXPECT_NEAR(*SoundFileDuration(PathOf("Sfx/Pick.wav")), 0.11, 1e-4);
    EXPECT_NEAR(*SoundFileDuration(PathOf("Music/IngameMusic.ogg")), 54.857, 1e-3);

    const TempFolder folder;
    for (const char* bytes : {"", "RIFF", "RIFF....WAVEdata....", "OggS", "just some text"}) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the duration is read.
        std::ofstream(folder.Path() / "sound") << bytes;
        EXPECT_FALSE(SoundFileDuration(folder.Path() / "sound")) << bytes;
    }
}

TEST_F(AudioTest, VoicesOverlapAndEndOnTheUnscaledClock) {
    Time::SetScale(0);
    int stops = 0;
    const Handle<Voice> coin = audio.Play("Sfx", "Coin");
    const Handle<Voice> fast = audio.Play({"Sfx/Coin"}, {.pitch = 2});
    const Handle<Voice> looping = audio.Play({"Sfx/Pick"}, {.loop = true});
    coin->onStop.Add(*this, [&] { ++stops; });
    EXPECT_FALSE(audio.Play("Sfx", "NoSuchSound"));

    // At 0.75 of the clip's length the voice at pitch 2 has ended, since it needs half the time,
    // while the normal one still plays. Game time stands still at scale 0, so the voices must be
    // counting unscaled time.
    RunSeconds(coinSeconds * 0.75);
    EXPECT_THAT(audio.Playing(), ElementsAre(coin, looping));
    RunSeconds(coinSeconds);
    EXPECT_THAT(audio.Playing(), ElementsAre(looping));
    EXPECT_EQ(stops, 1);
    // The missing sound left no entry here.
    EXPECT_THAT(audio.History(), ElementsAre("Sfx/Coin", "Sfx/Coin", "Sfx/Pick"));

    for (int i = 0; i < 300; ++i) audio.Play("Sfx", "Pick");
    EXPECT_EQ(audio.History().size(), Audio::kHistoryLength);
}

TEST_F(AudioTest, APauseAndTheBackgroundBothHoldVoices) {
    const FakeOutput& output = UseFakeOutput();
    const Handle<Voice> coin = audio.Play("Sfx", "Coin");
    audio.SetPaused(true);
    world->SetPaused(true);
    // Resuming the world must not lift the pause set on audio itself, so the voice is still alive
    // after two seconds.
    world->SetPaused(false);
    RunSeconds(2);
    EXPECT_TRUE(coin && output.paused);

    audio.SetPaused(false);
    EXPECT_FALSE(output.paused);
    RunSeconds(2);
    EXPECT_FALSE(coin);
    world->SetPaused(true);
    EXPECT_TRUE(output.paused);
}

TEST_F(AudioTest, TheMixerScalesEachGroupInDecibels) {
    const FakeOutput& output = UseFakeOutput();
    audio.Play("Sfx", "Coin")->SetVolume(0.5f);
    EXPECT_FALSE(output.streamed);
    audio.Play("Music", "IngameMusic");
    EXPECT_TRUE(output.streamed);

    audio.MainMixer().Set("sfx", -20);
    audio.MainMixer().Set("music", Mixer::kSilent);
    RunFrames();
    // -20 dB is a factor of 10^(-20/20) = 0.1, so the coin's volume of 0.5 becomes 0.05. The
    // silent level gives exactly 0.
    EXPECT_THAT(output.gains, ElementsAre(testing::Pair(1, testing::FloatEq(0.05f)), testing::Pair(2, 0)));
}

TEST_F(AudioTest, StopAllLeavesASourceAndWhatStopCallbacksStart) {
    const FakeOutput& output = UseFakeOutput();
    auto& source = Node::Create("Music").Add<AudioSource>();
    source.clip = AudioClip::Of("Music", "IngameMusic");
    source.Play();
    // A second Play on the same source does not add a voice: the two gains counted below are the
    // source's music and the Pick started by the callback.
    source.Play();
    const Handle<Voice> coin = audio.Play("Sfx", "Coin");
    coin->onStop.Add(*this, [&] { audio.Play("Sfx", "Pick"); });

    audio.StopAll();
    EXPECT_FALSE(coin);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(output.gains.size(), 2u);
    source.GetNode().SetActive(false);
    EXPECT_EQ(output.gains.size(), 1u);
}

/// SDL's "disk" device writes what would be heard to a file.
class AudioDeviceTest : public AudioTest {
protected:
    AudioDeviceTest() { setenv("SDL_DISKAUDIOFILE", recording_.c_str(), true); }
    ~AudioDeviceTest() override {
        // The device is closed while the temporary folder still exists, because members are
        // destroyed after this body.
        audio.SetOutput(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    void OpenDevice(const char* driver) {
        // The old output goes first, and the variable is set before opening because SDL reads the
        // driver name when its audio starts.
        audio.SetOutput(nullptr);
        setenv("SDL_AUDIODRIVER", driver, true);
        audio.SetOutput(OpenAudioDevice());
    }

    bool HearsSomething() const {
        // Polls for up to 500 * 20 ms = 10 seconds. A file that does not exist yet reads as empty
        // and simply leads to another attempt.
        for (int attempt = 0; attempt < 500; ++attempt) {
            std::ifstream file(recording_, std::ios::binary);
            if (std::any_of(std::istreambuf_iterator(file), {}, [](char byte) { return byte != 0; })) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    // Must stay declared before recording_, whose initialiser uses its path.
    TempFolder folder_;
    std::filesystem::path recording_ = folder_.Path() / "heard.raw";
};

TEST_F(AudioDeviceTest, EffectsPitchedClipsAndMusicAllReachTheDevice) {
    for (const auto& [clip, pitch] : {std::pair{"Sfx/Coin", 1.0f}, {"Sfx/Coin", 1.5f}, {"Music/IngameMusic", 1.0f}}) {
        OpenDevice("disk");
        audio.Play({clip}, {.pitch = pitch});
        EXPECT_TRUE(HearsSomething()) << clip << " at pitch " << pitch;
        audio.StopAll();
    }
}

TEST_F(AudioDeviceTest, ASecondTrackSoundsBesideTheStreamedOne) {
    OpenDevice("disk");
    // The first track is silent, so whatever is heard must come from the second.
    audio.Play({"Music/IngameMusic"}, {.volume = 0});
    audio.Play("Music", "IngameMusic");
    EXPECT_TRUE(HearsSomething());
}

TEST_F(AudioDeviceTest, AVoiceTurnedUpWhileItPlaysIsHeard) {
    for (const char* clip : {"Music/IngameMusic", "Sfx/Coin"}) {
        OpenDevice("disk");
        const Handle<Voice> voice = audio.Play({clip}, {.volume = 0});
        voice->SetVolume(1);
        EXPECT_TRUE(HearsSomething()) << clip;
        audio.StopAll();
    }
}

TEST_F(AudioDeviceTest, AMachineWithoutOnePlaysSilently) {
    OpenDevice("none-at-all");
    EXPECT_TRUE(Logged("No audio device"));
    // A voice is still handed out without a device, so callers need no special case.
    EXPECT_TRUE(audio.Play("Sfx", "Coin"));
}

}  // namespace
}  // namespace pelora

/*
 * Plays sounds as `Voice` objects whose end is counted down on the world's clock, while an
 * optional output makes them heard. `Play` finds the file through `Locate`, creates the voice and
 * starts it on the output under the same id. From then on each frame start runs `Advance`, which
 * drops dead voices and ends those whose time is up, and each layout resends the gains.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_file.h"
#include "engine/data/content.h"

namespace pelora {
namespace {

// Compared with the file's own length, before pitch: 12 seconds at pitch 2 still counts as
// streamed, though it plays for 6.
constexpr double kShortestStreamedSeconds = 10;
constexpr float kLowestPitch = 0.1f;

}  // namespace

AudioClip AudioClip::Of(std::string_view category, std::string_view name) {
    return {fmt::format("{}/{}", category, name)};
}

bool AudioClip::Exists() const {
    return Audio::Ins().Locate(*this).has_value();
}

float Mixer::Get(std::string_view parameter) const {
    const auto found = decibels_.find(parameter);
    return found == decibels_.end() ? 0 : found->second;
}

float Mixer::Gain(std::string_view parameter) const {
    const float decibels = Get(parameter);
    // -20 dB gives 0.1 and 0 dB gives 1; at `kSilent` and below the factor is exactly 0, which the
    // power alone would not give.
    return decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

void Voice::SetVolume(float volume) {
    settings_.volume = volume;
    Audio::Ins().SendGains();
}

void Voice::Stop() {
    if (!Alive()) return;
    if (const auto& output = Audio::Ins().output_) output->Stop(id_);
    End();
}

void Voice::End() {
    // Life ends first, so a handler of `onStop` already finds the voice gone, and a `Stop` from
    // there does nothing.
    EndLife();
    Guarded(onStop);
}

Audio::Audio() {
    World& world = World::Current();
    world.onFrameStart.Add(this, &Audio::Advance);
    // `Mixer::Set` only stores its value, so this regular resend is what carries a mixer change to
    // the device.
    world.onLayout.Add(this, &Audio::SendGains);
    world.onPause.Add(this, &Audio::SendPause);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    SendPause();
}

Handle<Voice> Audio::Play(std::string_view category, std::string_view name) {
    return Play(AudioClip::Of(category, name), SettingsOf(category));
}

Handle<Voice> Audio::Play(const AudioClip& clip, SoundSettings settings) {
    const std::optional<ClipFile>& file = Locate(clip);
    if (!file) return {};
    // Keeps the division below from zero: 3 seconds at pitch 0 become 30 at 0.1.
    settings.pitch = std::max(settings.pitch, kLowestPitch);

    Voice& voice = *voices_.emplace_back(std::make_unique<Voice>());
    voice.id_ = ++lastId_;
    voice.clip_ = clip;
    voice.settings_ = settings;
    voice.secondsLeft_ = file->seconds / settings.pitch;

    history_.push_back(clip.name);
    if (history_.size() > kHistoryLength) history_.pop_front();
    if (output_) {
        output_->Start(voice.id_, {.file = file->path,
                                   .gain = GainOf(voice),
                                   .pitch = settings.pitch,
                                   .loop = settings.loop,
                                   .streamed = file->seconds >= kShortestStreamedSeconds});
    }
    return voice;
}

SoundSettings Audio::SettingsOf(std::string_view category) {
    if (category == "Music") return {.loop = true, .group = "music"};
    return {.group = "sfx"};
}

void Audio::StopAll() {
    // Walks a copy, because `Stop` raises `onStop`, whose handlers may start or stop other voices.
    for (const Handle<Voice>& voice : Playing()) {
        if (voice && !voice->settings_.standalone) voice->Stop();
    }
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    SendPause();
}

std::vector<Handle<Voice>> Audio::Playing() const {
    std::vector<Handle<Voice>> playing;
    for (const auto& voice : voices_) {
        if (voice->Alive()) playing.emplace_back(*voice);
    }
    return playing;
}

const std::optional<Audio::ClipFile>& Audio::Locate(const AudioClip& clip) {
    // A name is looked up once; a miss is kept as an empty entry, so its warning comes once too.
    const auto [entry, isNew] = files_.try_emplace(clip.name);
    if (!isNew) return entry->second;
    for (const char* extension : {".wav", ".ogg"}) {
        const auto path = Content::Ins().Path("sounds/" + clip.name + extension);
        const auto seconds = path ? SoundFileDuration(*path) : std::nullopt;
        if (seconds) return entry->second = ClipFile{*path, *seconds};
    }
    Log::Warning("There is no sound \"{}\"", clip.name);
    return entry->second;
}

float Audio::GainOf(const Voice& voice) const {
    return voice.Volume() * mixer_.Gain(voice.settings_.group);
}

// A voice that runs out is not stopped on the device, which lags a little and would lose the end of the sound.
void Audio::Advance() {
    // Ending a voice only marks it dead; its memory is released here, at the start of a later
    // frame.
    std::erase_if(voices_, [](const auto& voice) { return !voice->Alive(); });
    if (paused_ || World::Current().Paused()) return;
    for (const Handle<Voice>& voice : Playing()) {
        if (!voice || voice->settings_.loop) continue;
        voice->secondsLeft_ -= Time::UnscaledDelta();
        if (voice->secondsLeft_ <= Time::kTolerance) voice->End();
    }
}

void Audio::SendGains() {
    if (!output_) return;
    for (const auto& voice : voices_) {
        if (voice->Alive()) output_->SetGain(voice->id_, GainOf(*voice));
    }
}

void Audio::SendPause() {
    // Either reason holds the sound, so coming back to the foreground does not undo
    // `SetPaused(true)`.
    if (output_) output_->SetPaused(paused_ || World::Current().Paused());
}

}  // namespace pelora

#include "engine/core/world.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include <cxxabi.h>

#include "engine/core/stage.h"
#include "engine/data/calendar.h"
#include "engine/routines/scheduler.h"

namespace pelora {
namespace {

// The program's only mutable global: the way from a static `Ins()` to the state that it names.
std::atomic<World*> current = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

World::World() : scheduler_(std::make_unique<detail::Scheduler>()), stage_(std::make_unique<detail::Stage>()) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
}

World::~World() {
    quitting_ = true;
    // Taking one thing apart may ask for another that has gone already, and so make it anew.
    do {
        stage_->DestroyAll();
        scheduler_->DestroyAll();
        posted_.clear();
        stage_->FreeDestroyed();
        if (kept_.empty()) break;

        const Kept latest = std::move(kept_.back());
        kept_.pop_back();
        if (Lookup(latest.key) == latest.object) index_.erase(latest.key);
    } while (true);
    current = nullptr;
}

World& World::Current() {
    World* world = current;
    if (!world) throw std::logic_error("There is no world");
    return *world;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(double seconds) {
    clocks_.Advance(seconds);
    // A device that wakes from sleep says nothing, and only the calendar has moved meanwhile: that was a pause.
    if (!paused_ && Slept()) {
        SetPaused(true);
        SetPaused(false);
    }
    for (const Callback<>& call : std::exchange(posted_, {})) Guarded(call);
    Guarded(onFrameStart);
    stage_->Update();
    Guarded(onAnimate);
    scheduler_->Resume(Wait::Phase::Update);
    stage_->LateUpdate();
    Guarded(onLayout);
    scheduler_->Resume(Wait::Phase::EndOfFrame);
    stage_->DestroyDoomed();
    scheduler_->Sweep();
    stage_->FreeDestroyed();
}

void World::Post(const Owner& owner, std::function<void()> function) {
    posted_.emplace_back(owner, std::move(function));
}

bool World::Slept() {
    Calendar* calendar = Find<Calendar>();
    const std::optional<TimeSpan> sleep = calendar ? calendar->TakeSleep() : std::nullopt;
    // The frame clocks stood still, but real time went on, as it does in the background.
    if (sleep) Idle(sleep->TotalSeconds());
    return sleep.has_value();
}

void World::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    // A sleep during a pause, or just before it, is part of it.
    Slept();
    stage_->Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
    Guarded([&] { onPause(paused); });
}

void World::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    stage_->Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
    Guarded([&] { onFocus(focused); });
}

void World::Quit() {
    if (std::exchange(quitting_, true)) return;
    stage_->Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Guarded(onQuit);
}

void World::Keep(const void* key, void* object, std::shared_ptr<void> storage) {
    kept_.push_back({key, object, std::move(storage)});
    index_[key] = object;
}

void* World::Lookup(const void* key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("No service was provided for " + TypeName(type));
}

}  // namespace pelora

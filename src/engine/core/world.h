#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/core/time.h"

namespace pelora {

namespace detail {

class Scheduler;
class Stage;

struct LogBook {
    bool enabled = true;
    bool printing = true;
    int exceptions = 0;
    std::deque<Log::Line> history;
};

/// Its address stands for the type.
template <class T>
inline constexpr char kTypeKey = 0;

}  // namespace detail

/// Owns everything that changes: the scene, the clocks, the services and all state that would elsewhere be static.
/// There is one at a time. Destroying it and making another over the same data folder is a restart.
///
/// A frame runs: posted calls, `onFrameStart` (input, network), first-frame and update hooks, `onAnimate` (tweens),
/// waiting coroutines, late-update hooks, `onLayout`, end-of-frame waits, and last the destruction of what was doomed.
class World : public Owner {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    /// Runs one frame, `seconds` after the last. When the calendar has moved on much further meanwhile, the device
    /// slept: real time makes up the sleep, and the frame begins with a pause and a resume.
    void Step(double seconds);

    /// Lets real time pass without a frame, as it does while the game is in the background.
    void Idle(double seconds) { clocks_.real += seconds; }

    /// Calls `function` at the start of the next frame, in posting order, unless its owner has gone by then.
    void Post(const Owner& owner, std::function<void()> function);

    /// The world's one T, made on first use. States are destroyed after the scene, latest first.
    template <class T>
    T& State() {
        if (T* state = Find<T>()) return *state;
        return Provide<T>(std::make_unique<T>());
    }

    /// Installs the implementation of a service. One that it replaces stays alive for those who still hold it.
    template <class Interface, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        Keep(&detail::kTypeKey<Interface>, static_cast<Interface*>(&provided),
             std::shared_ptr<Implementation>(std::move(service)));
        return provided;
    }

    /// A state or service, if there is one yet.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(&detail::kTypeKey<T>));
    }

    /// Application events. Each reaches the components of active nodes, then the event below; a repeat is ignored.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    bool Paused() const { return paused_; }

    /// True from `Quit` on, and while the world is being destroyed.
    bool Quitting() const { return quitting_; }

    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuit;

    Event<> onFrameStart;
    Event<> onAnimate;
    Event<> onLayout;

    // For the engine's own use.
    detail::Clocks& Clocks() { return clocks_; }
    detail::LogBook& Logs() { return logs_; }
    detail::Scheduler& Coroutines() { return *scheduler_; }
    detail::Stage& Stage() { return *stage_; }

private:
    struct Kept {
        const void* key;
        void* object;
        std::shared_ptr<void> storage;
    };

    /// Whether the device slept since this was last asked; if so, lets the sleep pass as real time.
    bool Slept();
    void Keep(const void* key, void* object, std::shared_ptr<void> storage);
    void* Lookup(const void* key) const;

    detail::Clocks clocks_;
    detail::LogBook logs_;
    std::vector<Kept> kept_;
    std::unordered_map<const void*, void*> index_;
    std::vector<Callback<>> posted_;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::unique_ptr<detail::Stage> stage_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
};

/// The base of a class of which each world has one, made on first use.
template <class T>
class PerWorld : public Owner {
public:
    static T& Ins() { return World::Current().State<T>(); }
};

/// The name of a type as it is written in the source, with its namespaces: "pelora::Node".
std::string TypeName(const std::type_info& type);

namespace detail {
[[noreturn]] void ThrowMissingService(const std::type_info& type);
}

/// The implementation that was provided for an interface.
template <class Interface>
Interface& Service() {
    Interface* service = World::Current().Find<Interface>();
    if (!service) detail::ThrowMissingService(typeid(Interface));
    return *service;
}

}  // namespace pelora

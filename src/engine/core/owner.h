#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace pelora {

/// Tells whether an owner is still there, without keeping it.
class Lifetime {
public:
    Lifetime() = default;

    bool Alive() const { return alive_ && *alive_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Anything that subscriptions, coroutines, tweens and callbacks can belong to. They all end when it does.
/// Derive from it, or keep one as a member. A copy is a new owner: it takes over nothing.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { EndLife(); }

    Lifetime Life() const;
    bool Alive() const { return !ended_; }

protected:
    /// Ends everything owned, ahead of the destructor.
    void EndLife();

    /// Ends everything owned so far, and goes on as a new owner.
    void RenewLife();

private:
    mutable std::shared_ptr<bool> alive_;
    bool ended_ = false;
};

/// An owner for work that is called off together: a level's animations, a pending retry, a step's timers.
class CancelScope final : public Owner {
public:
    /// Ends everything that was given this scope as its owner. The scope can be used again at once.
    void Cancel() { RenewLife(); }
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
}

/// A weak reference to an owner, such as a node or a component. It reads empty once that is destroyed, and using
/// an empty one throws, so a stale reference is a logged error and never a crash.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Owner> U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : object_(&object), life_(object.Life()) {}

    template <std::derived_from<Owner> U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : object_(object), life_(object ? object->Life() : Lifetime{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : object_(other.Get()), life_(other.Life()) {}

    /// For an object that is not an owner itself, such as an interface, but lives as long as one.
    Handle(T& object, const Owner& owner) : object_(&object), life_(owner.Life()) {}

    T* Get() const { return life_.Alive() ? object_ : nullptr; }
    explicit operator bool() const { return life_.Alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.Alive()) detail::ThrowEmptyHandle();
        return *object_;
    }

    const Lifetime& Life() const { return life_; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    Lifetime life_;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(Handle<T>&) -> Handle<T>;

}  // namespace pelora

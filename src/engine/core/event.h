#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace pelora {

/// One function to call back, which falls silent when its owner is gone. Calling an empty one does nothing.
///
///     ads.Show({*this, [this](bool watched) { ... }});
///     ads.Show({this, &Shop::OnAdDone});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Owner& owner, std::function<void(Args...)> function)
        : life_(owner.Life()), function_(std::move(function)) {}

    /// The method may leave out the arguments.
    template <std::derived_from<Owner> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method) : life_(object->Life()) {
        static_assert(sizeof method == sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
        function_ = [object, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (object->*method)(std::forward<Args>(args)...);
            } else {
                (object->*method)();
            }
        };
    }

    explicit operator bool() const { return function_ && life_.Alive(); }
    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

    bool BelongsTo(const Owner& owner) const { return life_ == owner.Life(); }

    /// Whether both call the same method on the same object. A lambda equals nothing.
    bool SameAs(const Callback& other) const {
        return method_ != MethodBytes{} && method_ == other.method_ && life_ == other.life_;
    }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Owner::*)())>;

    Lifetime life_;
    std::function<void(Args...)> function_;
    MethodBytes method_{};
};

/// An ordered list of handlers, each ending with its owner.
///
/// A raise walks the list as it was when the raise began, so a handler may add, remove, raise again or destroy the
/// event; only handlers whose owner has gone meanwhile are skipped. An exception ends the raise and reaches the
/// raiser. A copy of an event has no handlers.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Add(Handler handler) {
        Edit([&](List& list) { list.push_back(std::make_shared<Handler>(std::move(handler))); });
    }
    void Add(const Owner& owner, std::function<void(Args...)> function) { Add(Handler(owner, std::move(function))); }
    template <class T, class Method>
    void Add(T* object, Method method) {
        Add(Handler(object, method));
    }

    /// Adds the handler unless the same method of the same object is there already.
    void AddUnique(Handler handler) {
        if (!Contains(handler)) Add(std::move(handler));
    }
    template <class T, class Method>
    void AddUnique(T* object, Method method) {
        AddUnique(Handler(object, method));
    }

    /// Replaces all handlers by one, given as to `Add`.
    template <class... HandlerParts>
    void Set(HandlerParts&&... handler) {
        Clear();
        Add(std::forward<HandlerParts>(handler)...);
    }

    /// Removes the first handler that is the same method of the same object.
    void Remove(const Handler& handler) {
        Edit([&](List& list) {
            const auto found = std::ranges::find_if(list, [&](const auto& held) { return held->SameAs(handler); });
            if (found != list.end()) list.erase(found);
        });
    }
    template <class T, class Method>
    void Remove(T* object, Method method) {
        Remove(Handler(object, method));
    }

    /// Removes every handler of an owner.
    void Remove(const Owner& owner) {
        Edit([&](List& list) { std::erase_if(list, [&](const auto& held) { return held->BelongsTo(owner); }); });
    }

    void Clear() { handlers_.reset(); }

    bool Contains(const Handler& handler) const {
        return handlers_ && std::ranges::any_of(*handlers_, [&](const auto& held) { return held->SameAs(handler); });
    }
    bool Empty() const {
        return !handlers_ || std::ranges::none_of(*handlers_, [](const auto& held) { return bool(*held); });
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) (*handler)(args...);
    }

private:
    using List = std::vector<std::shared_ptr<const Handler>>;

    template <class Change>
    void Edit(Change change) {
        auto list = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& held) { return !*held; });
        change(*list);
        handlers_ = std::move(list);
    }

    std::shared_ptr<const List> handlers_;
};

}  // namespace pelora

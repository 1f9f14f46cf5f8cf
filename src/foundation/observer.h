#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/owner.h"

namespace pelora {

/// The names of what has changed. An empty list stands for the one scope "".
using Scopes = std::vector<std::string>;

/// Something whose changes can be listened to.
class IObservable {
public:
    virtual ~IObservable() = default;
};

/// A listener to scopes. It need not unsubscribe before it dies: its subscriptions end with it.
class IObserver {
public:
    virtual ~IObserver() = default;

    /// `scopes` is the whole list that the notifier gave, whichever of them was subscribed to.
    virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;

private:
    friend class ObserverLists;
    Owner self_;
};

/// The observers of each scope, in calling order.
class ObserverLists {
public:
    ObserverLists() = default;
    ObserverLists(const ObserverLists&) = delete;
    ObserverLists& operator=(const ObserverLists&) = delete;

    void Subscribe(IObserver& observer, const Scopes& scopes = {}) { Subscribe(observer, false, scopes); }
    /// An observer that is in a scope's list already stays where it is.
    void Subscribe(IObserver& observer, std::same_as<bool> auto first, const Scopes& scopes) {
        Insert(observer, first, scopes);
    }
    void Unsubscribe(IObserver& observer);

protected:
    /// Walks the scopes in order: calls those observers of each that have not been called yet, then `afterScope`.
    void NotifyObservers(IObservable& data, const Scopes& scopes,
                         const std::function<void(const std::string&)>& afterScope);

private:
    void Insert(IObserver& observer, bool first, const Scopes& scopes);

    std::map<std::string, std::vector<Handle<IObserver>>> observerMaps_;
    Owner self_;
};

/// Tells observers and handlers of changes to a T, by scope. Each scope's lists are copied just before they are
/// walked, so listeners may come and go from inside a call. An exception ends the notification and reaches the
/// notifier.
///
///     provider.Subcribe("Coin", {this, &CoinLabel::Redraw});
///     provider.Notify(*this, {"Coin"});
template <class T>
class ObserverProvider : public ObserverLists {
public:
    using Handler = Callback<T&>;
    using ObserverLists::Unsubscribe;

    /// Listeners stay with the object they chose: a copy has none, and assigning to it loses none.
    ObserverProvider() = default;
    ObserverProvider(const ObserverProvider&) : ObserverLists() {}
    ObserverProvider& operator=(const ObserverProvider&) { return *this; }

    /// The same method of the same object is held once in each scope.
    void Subcribe(const std::string& scope, Handler handler) { handlerMaps_[scope].AddUnique(std::move(handler)); }
    void Unsubscribe(const std::string& scope, const Handler& handler) { handlerMaps_[scope].Remove(handler); }

    /// An observer is called once at most, and a handler once for each of its scopes that is named.
    void Notify(T& data, const Scopes& scopes = {}) {
        NotifyObservers(data, scopes, [&](const std::string& scope) { handlerMaps_[scope](data); });
    }

private:
    std::map<std::string, Event<T&>> handlerMaps_;
};

}  // namespace pelora

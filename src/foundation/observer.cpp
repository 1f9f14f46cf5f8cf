#include "foundation/observer.h"

#include <algorithm>

namespace pelora {
namespace {

Scopes WalkList(const Scopes& scopes) {
    return scopes.empty() ? Scopes{""} : scopes;
}

bool Holds(const std::vector<Handle<IObserver>>& list, const Handle<IObserver>& observer) {
    return std::ranges::find(list, observer) != list.end();
}

}  // namespace

void ObserverLists::Insert(IObserver& observer, bool first, const Scopes& scopes) {
    // A component's life ends before its memory is freed, so an observer that is an owner is asked as one.
    const auto* owner = dynamic_cast<const Owner*>(&observer);
    const Handle<IObserver> handle(observer, owner ? *owner : observer.self_);

    for (const std::string& scope : WalkList(scopes)) {
        auto& list = observerMaps_[scope];
        std::erase(list, nullptr);
        if (!Holds(list, handle)) list.insert(first ? list.begin() : list.end(), handle);
    }
}

void ObserverLists::Unsubscribe(IObserver& observer) {
    for (auto& [scope, list] : observerMaps_) {
        std::erase_if(list, [&](const auto& held) { return held.Get() == &observer; });
    }
}

void ObserverLists::NotifyObservers(IObservable& data, const Scopes& scopes,
                                    const std::function<void(const std::string&)>& afterScope) {
    // A listener may destroy the object that is notifying.
    const Lifetime life = self_.Life();
    std::vector<Handle<IObserver>> called;
    for (const std::string& scope : WalkList(scopes)) {
        for (const Handle<IObserver>& observer : std::vector(observerMaps_[scope])) {
            if (!observer || Holds(called, observer)) continue;
            called.push_back(observer);
            observer->OnNotify(data, scopes);
            if (!life.Alive()) return;
        }
        afterScope(scope);
        if (!life.Alive()) return;
    }
}

}  // namespace pelora

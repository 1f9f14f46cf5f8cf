#pragma once

#include <string>

#include "definitions/records/ids.h"
#include "engine/routines/task.h"
#include "engine/ui/button.h"
#include "foundation/observer.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Takes the player to a place of the game: hides all popups, then sends the game events of a configured navigation
/// one after another, for listeners on the screen to act on.
class NavigationHandler : public SingletonMono<NavigationHandler>, public IObservable {
public:
    using Handler = Callback<NavigationHandler&>;

    /// An unknown navigation only hides the popups, and a step with an unknown event ends the navigation there.
    void DoNavigate(int navigationId);
    /// Sends the game event with this id; false when there is none.
    bool Navigate(int pathId);

    /// The handler is called at once only when `notify` is set.
    void Subscribe(const std::string& scope, const Handler& handler, bool notify);
    void Unsubscribe(const std::string& scope, const Handler& handler) { provider_.Unsubscribe(scope, handler); }
    void Notify(const Scopes& scopes) { provider_.Notify(*this, scopes); }

private:
    Routine Follow(int navigationId);

    ObserverProvider<NavigationHandler> provider_;
};

/// Starts a navigation when a button is clicked.
class UINavigationTrigger : public Component {
public:
    void OnClick() const;
    void OnCreate() override;

    /// Nothing happens unless it is above 0.
    NavigationId navigationId;
    Handle<Button> navigationButton;
};

}  // namespace pelora

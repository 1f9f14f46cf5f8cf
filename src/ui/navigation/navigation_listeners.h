#pragma once

#include <optional>
#include <string>

#include "definitions/game/game_definition_asset.h"
#include "engine/screens/messages.h"
#include "engine/ui/button.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "ui/tabs/ui_tab.h"

namespace pelora {

/// Performs one step of a navigation when a configured game event arrives, as long as it is enabled.
/// A layout gives it the event's id, or has it found by name: `node.Add<NavigationTabItem>().SetUp()`.
class BaseNavigationListener : public Component {
public:
    /// Takes the id of the event named `PrefixName` plus the node's name, adding that event if it is not configured.
    /// A kind with a button or a tab also takes the one on its node, unless it has been given one.
    virtual void SetUp();
    virtual std::string PrefixName() const { return {}; }

    /// None for an id that names no event; such a listener hears nothing.

    virtual void RegisterListener();
    virtual void UnregisterListener();
    void OnMessage(const GameEventMessage& message);
    virtual void InvokeEvent(const GameEventMessage& message) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    NavigationPathId navigationPathId;

private:
    std::optional<GameEvent> gameEvent_;
};

/// Clicks a button just as a tap does.
class NavigationButtonListener : public BaseNavigationListener {
public:
    void SetUp() override;
    void InvokeEvent(const GameEventMessage& message) override;

    Handle<Button> button;
};

/// Runs only a button's own click handlers, unheard by those who listen to all buttons.
class NavigationButton : public NavigationButtonListener {
public:
    void InvokeEvent(const GameEventMessage& message) override;
};

/// Selects a tab.
class NavigationTabItem : public BaseNavigationListener {
public:
    void SetUp() override;
    std::string PrefixName() const override { return "GoToTab"; }
    void InvokeEvent(const GameEventMessage& message) override;

    Handle<UITabItem> tabItem;
};

/// Asks for its node to be brought into view; when a fitter sizes that, only once the size has settled.
class NavigationScrollFocusItem : public BaseNavigationListener {
public:
    std::string PrefixName() const override { return "Focus"; }
    void InvokeEvent(const GameEventMessage& message) override;

    Event<Node&> focusEvent;
};

/// Like a `NavigationScrollFocusItem`, for an event that is given by its name and need not be configured.
class NavigationListener : public Component {
public:
    void RegisterListener() { GameEvents::OnAny().AddUnique(this, &NavigationListener::OnMessage); }
    void UnregisterListener() { GameEvents::OnAny().Remove(this, &NavigationListener::OnMessage); }
    void OnMessage(const GameEventMessage& message);
    void InvokeEvent(const GameEventMessage& message);
    /// Does not wait for the size to settle.
    virtual void OnNavigationEvent() {}

    void OnCreate() override;
    void OnEnable() override { RegisterListener(); }
    void OnDisable() override;

    /// The event's name. An id that names a configured event replaces it.
    std::string gameEvent;
    NavigationPathId navigationPathId;

    /// Both are raised. The first is the layout's and keeps its handlers; the second loses them at each disabling.
    Event<Node&> layoutFocusEvent;
    Event<Node&> focusEvent;
};

/// Scrolls a view to whichever child of its content asks for the focus. Children added after the first frame are not
/// heard unless they are given to `AddEvent`.
class NavigationScrollHandler : public Component {
public:
    /// Takes the scroll view on its node, and gives every child of the content a focus item that is set up by name.
    void SetUp();

    void AddEvent(Node& child);
    void DoAction(Node& rect) const;

    void OnFirstFrame() override;

    Handle<ScrollView> scrollRect;
    Handle<Node> contentContainer;
};

}  // namespace pelora

/*
 * Reacts to game events by clicking buttons, selecting tabs or scrolling to a node. Listeners
 * built on `BaseNavigationListener` resolve their id to an event in `OnCreate`, and are registered
 * for that event's name while enabled. `NavigationListener` instead hears all events and compares
 * names itself. For scrolling, a focus item raises `focusEvent` with its node, and
 * `NavigationScrollHandler` scrolls to it.
 */
#include "ui/navigation/navigation_listeners.h"

#include "foundation/scene/scroll_rect_extensions.h"

namespace pelora {
namespace {

Routine ReportOnceSettled(Component& item, std::function<void()> report) {
    const Node& node = item.GetNode();
    if (node.Get<SizeFitter>()) {
        // Ends when the rectangle is the same on two successive looks. Heights of 100, 240 and 240
        // cost two frames of waiting: one after the 100 and one after the first 240.
        for (Rect last; last != node.LocalRect();) {
            last = node.LocalRect();
            co_await NextFrame();
        }
    }
    report();
}

const GameEvent* FindEvent(NavigationPathId id) {
    return id > 0 ? GameDefinitionAsset::Ins().FindGameEvent(id) : nullptr;
}

}  // namespace

// Run while the layout is built, before `OnCreate` reads the id. A `NavigationTabItem` on a node
// named "Shop" looks for "GoToTabShop". An event added here joins the shared list, so a later
// listener of the same name finds it instead of adding another.
void BaseNavigationListener::SetUp() {
    std::vector<GameEvent>& events = GameDefinitionAsset::Ins().events;
    const std::string name = PrefixName() + GetNode().Name();
    const GameEvent* known = FindByName(events, name);
    navigationPathId = known ? known->id : events.emplace_back(name).id;
}

// Needs a resolved event, as `value()` throws without one; `OnEnable` and `OnDisable` check for it
// first.
void BaseNavigationListener::RegisterListener() {
    GameEvents::On(gameEvent_.value().name).AddUnique(this, &BaseNavigationListener::OnMessage);
}

void BaseNavigationListener::UnregisterListener() {
    GameEvents::On(gameEvent_.value().name).Remove(this, &BaseNavigationListener::OnMessage);
}

void BaseNavigationListener::OnMessage(const GameEventMessage& message) {
    if (gameEvent_ && gameEvent_->name == message.name) InvokeEvent(message);
}

void BaseNavigationListener::OnCreate() {
    // Keeps a copy, so that the event stays valid when `SetUp` of another listener makes the
    // shared list grow. The id is read only here, and changing it afterwards has no effect.
    if (const GameEvent* event = FindEvent(navigationPathId)) gameEvent_ = *event;
}

void BaseNavigationListener::OnEnable() {
    if (gameEvent_) RegisterListener();
}

void BaseNavigationListener::OnDisable() {
    if (gameEvent_) UnregisterListener();
}

void NavigationButtonListener::SetUp() {
    BaseNavigationListener::SetUp();
    if (!button) button = GetNode().Get<Button>();
}

void NavigationButtonListener::InvokeEvent(const GameEventMessage& /*message*/) {
    if (button) button->Click();
}

void NavigationButton::InvokeEvent(const GameEventMessage& /*message*/) {
    if (button) button->InvokeHandlers();
}

void NavigationTabItem::SetUp() {
    BaseNavigationListener::SetUp();
    if (!tabItem) tabItem = GetNode().Get<UITabItem>();
}

void NavigationTabItem::InvokeEvent(const GameEventMessage& /*message*/) {
    if (tabItem) tabItem->InvokeClick();
}

void NavigationScrollFocusItem::InvokeEvent(const GameEventMessage& /*message*/) {
    ReportOnceSettled(*this, [this] { focusEvent(GetNode()); });
}

void NavigationListener::OnMessage(const GameEventMessage& message) {
    // `gameEvent` is compared as each message arrives, so a new name takes effect without
    // registering again.
    if (gameEvent == message.name) InvokeEvent(message);
}

void NavigationListener::InvokeEvent(const GameEventMessage& message) {
    // An empty `gameEvent` would match a message without a name, which must not move the focus.
    if (message.name.empty()) return;
    ReportOnceSettled(*this, [this] {
        layoutFocusEvent(GetNode());
        focusEvent(GetNode());
    });
    OnNavigationEvent();
}

// Without a configured id, the name that the layout gave stays in place.
void NavigationListener::OnCreate() {
    if (const GameEvent* event = FindEvent(navigationPathId)) gameEvent = event->name;
}

void NavigationListener::OnDisable() {
    UnregisterListener();
    focusEvent.Clear();
}

void NavigationScrollHandler::SetUp() {
    if (!scrollRect) scrollRect = GetNode().Require<ScrollView>();
    if (!contentContainer) contentContainer = scrollRect->content;
    for (Node* child : contentContainer->Children()) {
        // A child that already has a focus item keeps it, along with whatever event id it was
        // given.
        if (!child->Get<NavigationScrollFocusItem>()) child->Add<NavigationScrollFocusItem>().SetUp();
    }
}

// A child without a focus item is passed over.
void NavigationScrollHandler::AddEvent(Node& child) {
    if (auto* item = child.Get<NavigationScrollFocusItem>())
        item->focusEvent.Add(this, &NavigationScrollHandler::DoAction);
}

void NavigationScrollHandler::DoAction(Node& rect) const {
    ScrollRectExtensions::SmoothScrollTo(*scrollRect, rect);
}

// `contentContainer` must be set by now, by `SetUp` or by the layout.
void NavigationScrollHandler::OnFirstFrame() {
    for (Node* child : contentContainer->Children()) AddEvent(*child);
}

}  // namespace pelora

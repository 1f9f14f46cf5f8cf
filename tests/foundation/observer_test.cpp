/*
 * Checks whom an ObserverProvider calls, in which order and how often, and that listeners may
 * subscribe, leave or die during a notification. Listeners append their name and the scopes to one
 * shared list, which the fixture's Notify clears first and returns. A listener's reaction makes
 * the change from inside its own call.
 */
#include "foundation/observer.h"

#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct Listener : IObserver {
    Listener(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}

    void OnNotify(IObservable&, const Scopes& scopes) override {
        // The call is recorded before the reaction runs, since a reaction may destroy listeners or
        // the provider.
        calls.push_back(fmt::format("{}({})", name, fmt::join(scopes, ",")));
        if (reaction) reaction();
    }

    std::string name;
    Calls& calls;
    std::function<void()> reaction;
};

struct ListenerComponent : Component, Listener {
    using Listener::Listener;
};

class ObserverTest : public WorldTest {
public:
    void Handler() { calls.push_back("handler"); }

protected:
    Calls Notify(const Scopes& scopes) {
        calls.clear();
        provider->Notify(data, scopes);
        return calls;
    }

    IObservable data;
    // Held by pointer so that a reaction can destroy the provider while it is notifying.
    std::unique_ptr<ObserverProvider<IObservable>> provider = std::make_unique<ObserverProvider<IObservable>>();
    Calls calls;
    Listener x{"x", calls};
    Listener y{"y", calls};
};

TEST_F(ObserverTest, CallsObserversOnceAndHandlersOnceForEachScope) {
    provider->Subscribe(x, {"a", "b"});
    provider->Subscribe(y, true, {"a"});
    // Subscribing with true put y ahead of x, though y came later. For x, already subscribed, it
    // neither moves it nor adds a call.
    provider->Subscribe(x, true, {"a"});
    for (const char* scope : {"a", "a", "b"}) provider->Subcribe(scope, {this, &ObserverTest::Handler});
    EXPECT_THAT(Notify({"a", "b"}), ElementsAre("y(a,b)", "x(a,b)", "handler", "handler"));

    provider->Unsubscribe(x);
    provider->Unsubscribe("a", {this, &ObserverTest::Handler});
    // Scopes are served in the order given: b has only the handler left, then a calls y, which
    // still receives the full list.
    EXPECT_THAT(Notify({"b", "a"}), ElementsAre("handler", "y(b,a)"));
}

TEST_F(ObserverTest, ListenersStayWithTheProviderTheyChose) {
    provider->Subscribe(x);
    provider->Subcribe("", {this, &ObserverTest::Handler});
    // Neither copying nor assigning carries subscriptions over: the copy calls nobody, and the
    // original keeps its own listeners after the assignment.
    ObserverProvider<IObservable> copy = *provider;
    copy.Notify(data);
    EXPECT_THAT(calls, IsEmpty());
    *provider = copy;
    EXPECT_THAT(Notify({}), ElementsAre("x()", "handler"));
}

TEST_F(ObserverTest, NoScopeIsAScopeOfItsOwn) {
    provider->Subscribe(x);
    provider->Subscribe(y, {"a"});
    EXPECT_THAT(Notify({}), ElementsAre("x()"));
    EXPECT_THAT(Notify({"A"}), IsEmpty());
}

TEST_F(ObserverTest, AChangeFromInsideAffectsOnlyLaterScopes) {
    provider->Subscribe(x, {"a"});
    provider->Subscribe(y, {"b"});
    x.reaction = [&] { provider->Unsubscribe(y); };
    EXPECT_THAT(Notify({"a", "b"}), ElementsAre("x(a,b)"));
    // The list for a scope is fixed when its turn begins. Here y joins during a and must wait;
    // below it leaves during a and is still called, whereas above it left before b began.
    x.reaction = [&] { provider->Subscribe(y, {"a"}); };
    EXPECT_THAT(Notify({"a"}), ElementsAre("x(a)"));
    x.reaction = [&] { provider->Unsubscribe(y); };
    EXPECT_THAT(Notify({"a"}), ElementsAre("x(a)", "y(a)"));
}

TEST_F(ObserverTest, ListenersAndTheProviderMayDieInTheMiddle) {
    auto plain = std::make_unique<Listener>("plain", calls);
    auto& component = Node::Create("Listener").Add<ListenerComponent>("component", calls);
    for (IObserver* observer : std::array<IObserver*, 4>{&x, plain.get(), &component, &y}) {
        provider->Subscribe(*observer, {"a", "b"});
    }
    x.reaction = [&] {
        plain.reset();
        component.GetNode().DestroyNow();
    };
    y.reaction = [&] { provider.reset(); };
    // The two listeners destroyed by x are skipped without having unsubscribed, and Notify must
    // return normally after y destroys its provider.
    EXPECT_THAT(Notify({"a", "b"}), ElementsAre("x(a,b)", "y(a,b)"));
}

}  // namespace
}  // namespace pelora

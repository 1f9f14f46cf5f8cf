#pragma once

#include <string>

#include "engine/data/json.h"
#include "support/platform_test.h"

namespace pelora {

/// A test with a player but no boot scene: the shipped content, every embedded service and a launch profile. With the
/// "connected" profile the player is signed in and the cloud document is loaded, also after `Restart` and on the
/// device of `SwitchDevice`. Nothing ticks and no login has run: the test does those itself.
///
///     class ShopTest : public PlayerTest {
///     protected:
///         ShopTest() : PlayerTest(kConnected) {}
///         void CreateUpdaters() override { UserShop::Ins().CreateRemoteUpdater(); }
///     };
class PlayerTest : public PlatformTest {
protected:
    static constexpr char kOffline[] = "offline";
    static constexpr char kConnected[] = "connected";

    explicit PlayerTest(std::string profile = kOffline) : profile(std::move(profile)) {}

    // Each start runs these three, in this order. A restart keeps nothing of what they did.

    /// Before any content is read: lay packs or overrides over it, or set `Faults` for the start.
    virtual void PrepareWorld() {}
    /// The assets are loaded and no user data is: edit them in place, and `Init` one whose lists have grown.
    virtual void EditDefinitions() {}
    /// Only when connected, after those of the profile, the currencies and the inventory.
    virtual void CreateUpdaters() {}

    void SetUpWorld() override;

    /// Loads the player's document, or throws why it could not. A connected start does this unless told otherwise.
    void LoadDocument();

    /// Sends the queued changes as the game's tick does, and waits for the answer.
    void Flush();

    /// The player's document as the backend holds it.
    Json CloudDocument();

    /// The deed as `PlatformTest`'s, in the fixture's profile and then, from the same saved state, in the other one:
    /// connected, the cloud document wins at each start over what the device kept without its journal. The fixture's
    /// profile is back at the end, with the state that the second deed left.
    void ExpectWholeOrNothing(const Deed& deed);

    /// The content of a user-data class's save entry, by the name of the class.
    static Json SavedEntry(std::string_view className);

    /// Both take effect at the next start.
    std::string profile;
    bool loadsDocument = true;

private:
    void Connect();

    std::string userId_;
};

}  // namespace pelora

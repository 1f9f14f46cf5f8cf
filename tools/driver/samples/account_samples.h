#pragma once

namespace pelora {

/// "SignInScreen" as a boot shows it, "Info" with a text, and "AccountSample": what a player could do with their
/// account and their invites, which the game gives no place.
void AddAccountSamples();

}  // namespace pelora

#pragma once

#include "social/accounts/authenticate_node.h"

namespace pelora {

/// The sign-in methods on a panel that covers the foot of the splash. The root is destroyed once someone has signed in.
AuthenticateNode& BuildSignInScreen(Node& root);

/// Lays the sign-in screen over the splash. On a device's first launch that signs a guest in, unseen.
void ShowSignInScreen();

/// Registers "SignInByEmail", "CreateAccount", "ForgotPasswordPopup", "ChangePassword" and "Info".
void RegisterAccountPopups();

}  // namespace pelora

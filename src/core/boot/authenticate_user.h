#pragma once

#include "core/boot/boot_step.h"
#include "platform/cloud/cloud_auth.h"

namespace pelora {

/// Establishes who the player is: the user who is signed in to the cloud, or who signs in now, when the launch profile
/// asks for one; otherwise an id that only this device knows.
class AuthenticateUser : public BootStep {
public:
    std::string ToString() const override { return "Authenticate User"; }

    /// Raised when the player must sign in. The step then waits for `Authenticate` to announce a success.
    Event<> requireAuthEvent;

protected:
    void OnStep() override;

private:
    void ContinueOffline();
    Task<> SignInToCloud();
    Task<> RestartCloud();
    void OnAuthenticateSuccess(const CloudUser& user);
};

}  // namespace pelora

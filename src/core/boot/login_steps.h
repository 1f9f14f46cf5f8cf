#pragma once

#include "core/boot/boot_step.h"

namespace pelora {

/// With remote storage on, merges the player's cloud document into the player's data, or makes it from that data.
/// The boot does not go on without it: the document would overwrite at the next start whatever was played meanwhile.
class SyncRemoteData : public BootStep {
public:
    std::string ToString() const override { return "Sync Remote Data"; }

protected:
    void OnStep() override;

private:
    Task<> Sync();
};

/// Wires the hub to the player's data and runs the daily login. A login that fails does not hold the boot.
class UpdateUserLogin : public BootStep {
public:
    std::string ToString() const override { return "Update User Login"; }

protected:
    void OnStep() override { LogIn(); }

private:
    Task<> LogIn();
};

/// The small set-ups that need a known player.
class UpdatePostLogin : public BootStep {
public:
    std::string ToString() const override { return "Update Post Login"; }

protected:
    void OnStep() override;
};

}  // namespace pelora

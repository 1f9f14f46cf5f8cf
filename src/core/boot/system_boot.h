#pragma once

#include "core/boot/boot_step.h"

namespace pelora {

/// The first step: language, locale, analytics and the player's consent. It asks the cloud to start but does not wait
/// for it; the services that need the cloud start by themselves once it is ready.
class SystemBoot : public BootStep {
public:
    SystemBoot() { calledOnce = true; }

    std::string ToString() const override { return "System Boot"; }

    /// Keeps dates Gregorian, and the decimal separator a point, whatever locale a library may have switched to.
    static void FixThaiCalendar();
    static void FixFloatParse();

protected:
    void OnStep() override;

    /// A subclass that asks for consent in its own way answers true, and calls `OnUpdateConsentCompleted` when done.
    virtual bool CustomRequestConsentInfo() { return false; }
    void OnUpdateConsentCompleted();
};

}  // namespace pelora

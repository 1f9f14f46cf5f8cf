/*
 * Shares one flag, made on first request, between an owner and its `Lifetime`s, so that clearing
 * it ends them all at once.
 */
#include "engine/core/owner.h"

#include <stdexcept>

namespace pelora {

Lifetime Owner::Life() const {
    // Asked for after the end, the flag starts out false.
    if (!alive_) alive_ = std::make_shared<bool>(!ended_);
    return Lifetime(alive_);
}

void Owner::EndLife() {
    ended_ = true;
    if (alive_) *alive_ = false;
}

void Owner::RenewLife() {
    if (alive_) *alive_ = false;
    alive_.reset();
}

void detail::ThrowEmptyHandle() {
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

}  // namespace pelora

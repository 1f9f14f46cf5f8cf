#pragma once

namespace pelora {

/// Registers the templates that exist only to be looked at, and the showroom's openers.
void RegisterSamples();

}  // namespace pelora

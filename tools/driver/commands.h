#pragma once

namespace pelora {

class Driver;

/// Teaches the driver all its commands.
void AddCommands(Driver& driver);

}  // namespace pelora

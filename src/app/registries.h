#pragma once

namespace pelora {

/// Tells the current world of everything that is asked for by name: scenes, popups, templates and classes.
void FillRegistries();

}  // namespace pelora

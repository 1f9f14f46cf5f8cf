#pragma once

namespace pelora {

/// Registers "TutorialSample", a little kitchen that the tutorials of the content pack "tutorial" lead through, and
/// the dialog that one of their steps names.
void AddTutorialSample();

}  // namespace pelora

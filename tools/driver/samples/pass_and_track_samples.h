#pragma once

namespace pelora {

/// Opens the track popup on the content's first track, and adds a screen each for the pass and the tracks, with
/// buttons that raise their stats.
void AddPassAndTrackSamples();

}  // namespace pelora

#pragma once

#include "progression/tracks/views/track_lists.h"
#include "progression/tracks/views/ui_user_progressor.h"
#include "ui/theme/placed.h"

namespace pelora {

/// The steps of a track. Its one parameter is the track's id, an `int`.
inline constexpr char kTrackPopup[] = "TrackPopup";

void RegisterTrackTemplates();

namespace theme {

/// The steps of a track beside its bar, 820 wide. Each stays empty when there is no such track.
Placed<UIUserProgressorList> TrackList(Node& parent, int trackId, float height);
Placed<UIUserProgressorScroller> TrackScroller(Node& parent, int trackId, float height);

/// A card, 820 by 190, that follows the track of a stat: its level, its bar and its next reward.
Placed<UIUserProgressor> TrackBar(Node& parent, UserStatId stat);

}  // namespace theme
}  // namespace pelora

#pragma once

#include "engine/core/node.h"

namespace pelora::widget_sample {

inline constexpr char kToast[] = "WidgetSampleToast";
inline constexpr char kTooltip[] = "WidgetSampleTooltip";
inline constexpr char kPopup[] = "WidgetSamplePopup";
inline constexpr char kDrawer[] = "WidgetSampleDrawer";

/// Each fills a column. Flights start from the middle of `screen`.
void AddRewards(Node& column, Node& screen);
void AddControls(Node& column);
void AddProfile(Node& column);
void AddMotion(Node& column);

}  // namespace pelora::widget_sample

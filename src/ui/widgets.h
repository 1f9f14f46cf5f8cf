#pragma once

/// The theme, and the words that make working widgets in it. A widget is wired after it is added, so call these inside
/// a template's function, where no hook runs yet.
///
///     hud_layout.h         CoinCounter, CurrencyCounter, StatCounter; CoinFlight, Flight
///     rewards_layout.h     RewardTile, RewardRow, ConsumedRewardRow, UnlockContentRow, RewardNode
///     progress_layout.h    PercentBar, CountBar, CountdownPill, CountdownOn
///     tabs_layout.h        Pager, PagerPage, PageScrollArea; TabbedWell, WellPage
///     switches_layout.h    Switch, SettingSwitch
///     info_layout.h        RatingStars, VersionText, LanguageList
///     transient_layout.h   ToastFrame, TooltipFrame

#include "ui/bases/transient_layout.h"
#include "ui/hud/hud_layout.h"
#include "ui/info/info_layout.h"
#include "ui/progress/progress_layout.h"
#include "ui/rewards/rewards_layout.h"
#include "ui/switches/switches_layout.h"
#include "ui/tabs/tabs_layout.h"
#include "ui/theme/theme.h"

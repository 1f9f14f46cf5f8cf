#pragma once

namespace pelora {

/// Registers "WidgetSample", a pager whose pages hold every widget of the kit, with its toast, tooltip and popup.
void AddWidgetSample();

}  // namespace pelora

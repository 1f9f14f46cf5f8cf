#include "screens/gifts/ui_custom_pie_fillbar.h"

#include "screens/ingame/level_bar.h"
#include "screens/watch_stat.h"

namespace pelora {

void UICustomPieFillbar::OnEnable() {
    FollowLevel(this, &UICustomPieFillbar::CheckLockGroup);
}

void UICustomPieFillbar::CheckLockGroup() {
    if (!lockedGroup || !unlockedGroup) return;
    const bool unlocked = UserProperty::Level() > 1 || UserProperty::CurrentMapIndex() > 0;
    unlockedGroup->SetActive(unlocked);
    lockedGroup->SetActive(!unlocked);
}

void UICustomPieFillbar::Fill() {
    const float ratio = FillRatio(UserProperty::Pie(), UserProperty::MaxPie());
    GlideFill(*mask, ratio);
    progressText->SetText(fmt::format("{:.0f}%", std::floor(ratio * 100)));
}

}  // namespace pelora

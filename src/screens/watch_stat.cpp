#include "screens/watch_stat.h"

#include "userdata/profile/user_data.h"

namespace pelora {

void OnStatChanged(const Component& listener, UserStatId stat, std::function<void()> changed) {
    const auto handler = [changed = std::move(changed)](BaseUserData&) { changed(); };
    UserData::Ins().Subscribe(stat.ToString(), {listener.WhileEnabled(), handler}, false);
}

void WatchStat(const Component& listener, UserStatId stat, std::function<void()> show) {
    OnStatChanged(listener, stat, show);
    show();
}

}  // namespace pelora

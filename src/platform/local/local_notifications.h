#pragma once

#include <map>
#include <vector>

#include "platform/notifications.h"

namespace pelora {

/// A desktop game does not call its player back, so the schedule is kept and nothing is shown.
class LocalNotifications : public NotificationCenter {
public:
    using Interface = NotificationCenter;

    struct Entry : DeviceNotification {
        int id = 0;
        std::string channelId;
    };

    void RegisterChannel(NotificationChannel channel) override { channels_[channel.id] = channel; }

    int Schedule(DeviceNotification notification, std::string channelId) override {
        scheduled_.push_back({std::move(notification), ++lastId_, std::move(channelId)});
        return lastId_;
    }

    void Cancel(int id) override {
        std::erase_if(scheduled_, [id](const Entry& entry) { return entry.id == id; });
    }

    void CancelAll() override { scheduled_.clear(); }

    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    /// In the order of scheduling.
    const std::vector<Entry>& Scheduled() const { return scheduled_; }

private:
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    int lastId_ = 0;
};

}  // namespace pelora

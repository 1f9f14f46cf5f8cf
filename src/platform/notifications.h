#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/date_time.h"

namespace pelora {

enum class NotificationImportance { Low, Default, High };

/// A kind of notification, which the player can silence as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canShowBadge = true;
    bool enableLights = true;
    bool vibrate = true;
    /// In milliseconds; empty for the device's own.
    std::vector<int> vibrationPattern;
};

struct DeviceNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    /// Shows the whole text when it is expanded.
    bool bigText = false;
    /// Goes away when it is tapped.
    bool autoCancel = false;
};

/// Has the device show a message at a later time, whether or not the game is running then.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Gives the id by which it can be cancelled.
    virtual int Schedule(DeviceNotification notification, std::string channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace pelora

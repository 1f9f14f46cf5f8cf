#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton_mono.h"
#include "platform/notifications.h"

namespace pelora {

enum class NotificationMethod { SpecificDate, DelayAfterBackground };

/// A message that the game wants shown while the player is away.
class GameNotification {
public:
    GameNotification(std::string title, std::string message, DateTime fireTime);
    GameNotification(std::string title, std::string message, int secondsDelay);

    /// Names it in the queue only; the device has ids of its own.
    int Id() const { return id_; }
    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }
    DateTime FireTime() const { return fireTime_; }
    int Seconds() const { return seconds_; }
    NotificationMethod Method() const { return method_; }

private:
    int id_;
    std::string title_;
    std::string message_;
    DateTime fireTime_;
    int seconds_ = 0;
    NotificationMethod method_ = NotificationMethod::SpecificDate;
};

/// Calls the player back: whenever the game loses the focus or quits it schedules the daily reminders and the queued
/// game notifications afresh, and when it has the focus again it cancels them.
class PushNotification : public SingletonMono<PushNotification> {
public:
    static constexpr char kDefaultChannelId[] = "default_channel";

    static void Init();
    static void ClearAll() { Ins().CancelAll(); }

    /// Each only queues, and gives the id for `RemoveNotification`. The queue lasts for the run.
    static int AddNotification(std::string title, std::string message, DateTime fireTime);
    static int AddNotification(std::string title, std::string message, int secondsDelay);
    static void RemoveNotification(int notificationId);

    static void CreateChannel(NotificationChannel channel);
    /// Hands one notification to the device, and gives the id for `CancelNotification`.
    static int SendNotification(std::string title, std::string message, DateTime fireTime,
                                std::optional<TimeSpan> repeatInterval = {}, std::string channel = kDefaultChannelId);
    static void CancelNotification(int id);

    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { OnApplicationFocus(false); }

    /// When set, nothing is ever cancelled by this component.
    bool ManualClearNotification = false;

private:
    void CancelAll() const;
    static void ScheduleNotifications();
};

}  // namespace pelora

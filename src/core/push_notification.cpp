/*
 * Turns the reminders from the config and the game's own queue into device notifications each time
 * the player leaves. Adding to the queue schedules nothing: the entries wait in a per-world list
 * until the focus is lost, and they stay there after being sent. Every focus change first cancels
 * what the device holds, unless `ManualClearNotification` is set, and a loss then builds the whole
 * schedule again. Reminders and queued entries both go out through `SendNotification`.
 */
#include "core/push_notification.h"

#include <limits>

#include "definitions/settings/third_party_config.h"
#include "engine/data/calendar.h"
#include "engine/data/random.h"
#include "platform/app_info.h"

namespace pelora {
namespace {

constexpr int kRemindersADay = 2;
constexpr int kHoursBetweenReminders = 24 / kRemindersADay;
constexpr int kTestMarkMinutes = 5;

struct NotificationQueue : PerWorld<NotificationQueue> {
    std::vector<GameNotification> notifications;
};

// The type of `when` picks the constructor: a `DateTime` makes an entry for a fixed date, an int
// one that counts seconds from leaving the game.
template <class When>
int Queue(std::string title, std::string message, When when) {
    return NotificationQueue::Ins().notifications.emplace_back(std::move(title), std::move(message), when).Id();
}

void ScheduleTestNotification(DateTime now) {
    // This goes to the next multiple of five minutes, and never to the current one: 12 gives 15,
    // and 10 gives 15 too. 58 gives 60, which is why the minutes are added to the hour and so
    // carry over into the next.
    const int minute = (now.Minute() / kTestMarkMinutes + 1) * kTestMarkMinutes;
    PushNotification::SendNotification(Service<AppInfo>().productName,
                                       "This is Test Notification Message called when debug log is enabled",
                                       now.Date().AddHours(now.Hour()).AddMinutes(minute));
}

void ScheduleReminders(const PushNotificationConfig& config, DateTime now) {
    // Without texts there is nothing to draw from below, and the test notification is left out as
    // well.
    if (config.contents.empty()) return;
    if (Log::Enabled()) ScheduleTestNotification(now);

    DateTime next = now.Date().AddHours(config.hourToPush + kHoursBetweenReminders);
    // A reminder due within about an hour gives way to the next slot. With `hourToPush` 8 the
    // first slot is 20:00: leaving at 10 keeps it, while leaving at 19 moves it to 8:00 the next
    // day.
    if (next.Hour() - now.Hour() <= 1) next = next.AddHours(kHoursBetweenReminders);
    // Three days make six reminders, twelve hours apart. Each draws its own text, so the same one
    // may come twice in a row.
    for (int i = 0; i < config.days * kRemindersADay; ++i) {
        const std::string& text = config.contents[Random::Ins().Int(0, static_cast<int>(config.contents.size()))];
        PushNotification::SendNotification(Service<AppInfo>().productName, text, next);
        next = next.AddHours(kHoursBetweenReminders);
    }
}

}  // namespace

GameNotification::GameNotification(std::string title, std::string message, DateTime fireTime)
    : id_(Random::Ins().Int(1, std::numeric_limits<int>::max())),
      title_(std::move(title)),
      message_(std::move(message)),
      fireTime_(fireTime) {}

GameNotification::GameNotification(std::string title, std::string message, int secondsDelay)
    : GameNotification(std::move(title), std::move(message), DateTime()) {
    // A delegating constructor cannot initialise other members, so these are set in the body. The
    // fire time stays at its default and is not read for this method.
    seconds_ = secondsDelay;
    method_ = NotificationMethod::DelayAfterBackground;
}

void PushNotification::Init() {
    ClearAll();
    CreateChannel({.id = kDefaultChannelId, .name = "Default", .description = "Default Notification Channel"});
}

int PushNotification::AddNotification(std::string title, std::string message, DateTime fireTime) {
    return Queue(std::move(title), std::move(message), fireTime);
}

int PushNotification::AddNotification(std::string title, std::string message, int secondsDelay) {
    return Queue(std::move(title), std::move(message), secondsDelay);
}

// Only the queue changes. What the device already holds for this entry is not touched here.
void PushNotification::RemoveNotification(int notificationId) {
    std::erase_if(NotificationQueue::Ins().notifications,
                  [&](const GameNotification& entry) { return entry.Id() == notificationId; });
}

void PushNotification::CreateChannel(NotificationChannel channel) {
    Service<NotificationCenter>().RegisterChannel(std::move(channel));
}

int PushNotification::SendNotification(std::string title, std::string message, DateTime fireTime,
                                       std::optional<TimeSpan> repeatInterval, std::string channel) {
    return Service<NotificationCenter>().Schedule({.title = std::move(title),
                                                   .text = std::move(message),
                                                   .smallIcon = "notify_icon_small",
                                                   .fireTime = fireTime,
                                                   .repeatInterval = repeatInterval,
                                                   .bigText = true,
                                                   .autoCancel = true},
                                                  std::move(channel));
}

void PushNotification::CancelNotification(int id) {
    Service<NotificationCenter>().Cancel(id);
}

void PushNotification::OnApplicationFocus(bool focused) {
    // Cancelling on a loss as well matters when the game quits after losing the focus: the second
    // schedule replaces the first instead of doubling it.
    CancelAll();
    if (!focused) ScheduleNotifications();
}

void PushNotification::CancelAll() const {
    if (!ManualClearNotification) Service<NotificationCenter>().CancelAll();
}

void PushNotification::ScheduleNotifications() {
    // One reading of the clock serves the reminders, the delays and the test for past dates, so
    // they all agree.
    const DateTime now = Calendar::Ins().Now();
    ScheduleReminders(ThirdPartyConfig::Ins().pushNotiConfig, now);
    for (const GameNotification& entry : NotificationQueue::Ins().notifications) {
        if (entry.Method() == NotificationMethod::DelayAfterBackground) {
            // The delay counts afresh from every loss of focus, since the entry stays queued: 3600
            // means an hour after each time the player leaves.
            SendNotification(entry.Title(), entry.Message(), now.AddSeconds(entry.Seconds()));
        } else if (entry.FireTime() > now) {
            SendNotification(entry.Title(), entry.Message(), entry.FireTime());
        }
    }
}

}  // namespace pelora

/*
 * Leaves and re-enters the game at chosen times and reads which local notifications are then
 * scheduled. Losing focus, or quitting, fills the schedule, and regaining focus empties it unless
 * clearing is manual. The expected lists depend on the calendar as it stood when focus was lost,
 * so the clock is set before each departure.
 */
#include "core/push_notification.h"

#include "definitions/settings/third_party_config.h"
#include "engine/data/calendar.h"
#include "platform/local/local_notifications.h"
#include "support/player_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class PushNotificationTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Log::SetEnabled(false);
        PushNotification::Init();
    }

    static const auto& Scheduled() { return Local<LocalNotifications>().Scheduled(); }
    static PushNotificationConfig& Config() { return ThirdPartyConfig::Ins().pushNotiConfig; }

    /// Gives the day and the time of all that is then scheduled.
    std::vector<std::string> LeaveAt(int hour, int minute) {
        // Focus has to come back first: that cancels the set of the previous call, so each list
        // holds one departure only. The calendar is set before the focus goes, since the times are
        // worked out from it at that moment.
        world->SetFocused(true);
        Calendar::Ins().Set(DateTime(2026, 3, 10, hour, minute));
        world->SetFocused(false);
        std::vector<std::string> times;
        for (const auto& entry : Scheduled()) times.push_back(entry.fireTime.Format("%d %H:%M"));
        return times;
    }
};

TEST_F(PushNotificationTest, RemindsTwiceADayButNeverWithinTheHour) {
    Config().days = 2;
    // At 7:00 the 08:00 reminder is exactly an hour off and is already too close. At 18:30 the
    // 20:00 one is 90 minutes away and stays; at 19:10 it is 50 minutes away and drops out. A
    // dropped slot is made up at the end, so two days still give four reminders.
    EXPECT_THAT(LeaveAt(7, 0), ElementsAre("10 20:00", "11 08:00", "11 20:00", "12 08:00"));
    EXPECT_THAT(LeaveAt(18, 30), ElementsAre("10 20:00", "11 08:00", "11 20:00", "12 08:00"));
    EXPECT_THAT(LeaveAt(19, 10), ElementsAre("11 08:00", "11 20:00", "12 08:00", "12 20:00"));
    EXPECT_THAT(LeaveAt(23, 0), ElementsAre("11 08:00", "11 20:00", "12 08:00", "12 20:00"));
    for (const auto& entry : Scheduled()) {
        EXPECT_EQ(entry.title, "Half Dozen");
        EXPECT_THAT(Config().contents, testing::Contains(entry.text));
        EXPECT_TRUE(Local<LocalNotifications>().Channels().contains(entry.channelId));
    }
}

TEST_F(PushNotificationTest, ComingBackCancelsAllAndQuittingLeavesOneSet) {
    // Two reminders a day over seven days.
    EXPECT_EQ(LeaveAt(9, 0).size(), 14);
    PushNotification::CancelNotification(Scheduled().front().id);
    EXPECT_EQ(Scheduled().size(), 13);
    world->SetFocused(true);
    EXPECT_TRUE(Scheduled().empty());

    world->SetFocused(false);
    Config().days = 3;
    world->Quit();
    // Three days give six. Quitting while unfocused replaces the 14 scheduled by the loss of focus
    // instead of adding to them.
    EXPECT_EQ(Scheduled().size(), 6);
}

TEST_F(PushNotificationTest, CancelsNothingWhenClearingIsManual) {
    PushNotification::Ins().ManualClearNotification = true;
    LeaveAt(9, 0);
    // The second call regains focus without cancelling, so both sets of 14 remain.
    EXPECT_EQ(LeaveAt(9, 0).size(), 28);
}

TEST_F(PushNotificationTest, SchedulesWhatTheGameQueuedEachTimeUnlessItIsPast) {
    // Without contents there are no daily reminders, which leaves just the queued entries in the
    // lists.
    Config().contents.clear();
    PushNotification::AddNotification("Oven", "It has cooled", 3600);
    PushNotification::AddNotification("Market", "It opens", DateTime(2026, 3, 10, 12));
    PushNotification::RemoveNotification(PushNotification::AddNotification("Never", "mind", 60));
    // A delay counts from the departure: 3600 seconds after 9:00 is 10:00, and after 12:00 it is
    // 13:00. The fixed 12:00 entry is dropped when the player leaves at 12:00 sharp, as it is no
    // longer ahead.
    EXPECT_THAT(LeaveAt(9, 0), ElementsAre("10 10:00", "10 12:00"));
    EXPECT_THAT(LeaveAt(12, 0), ElementsAre("10 13:00"));
}

TEST_F(PushNotificationTest, WithTheLogOnATestNotificationComesAtTheNextFiveMinuteMark) {
    Config().days = 0;
    Log::SetEnabled(true);
    // 10:05 is itself a mark, yet the next one is taken. From 23:57 the time rolls over into the
    // following day.
    EXPECT_THAT(LeaveAt(10, 5), ElementsAre("10 10:10"));
    EXPECT_THAT(LeaveAt(23, 57), ElementsAre("11 00:00"));
}

}  // namespace
}  // namespace pelora

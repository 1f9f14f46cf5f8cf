/*
 * Runs worlds one after another over the same temporary folder, so that a test can see what
 * survives a quit, a crash or a change of device. Every restart goes through `CrashAndRestart`,
 * which offers a moment with no world; the device switches use it to change the name that
 * `DataPath` is built from.
 */
#include "support/platform_test.h"

#include "engine/data/calendar.h"
#include "platform/local/backend/local_auth.h"
#include "support/killed_save_store.h"
#include "userdata/local_data.h"

namespace pelora {

PlatformTest::PlatformTest() {
    ProvideServices();
    Calendar::Ins().Set(DateTime(2026, 3, 10, 9));
}

PlatformTest::~PlatformTest() {
    // Done here and not left to the base class, whose destructor runs after `folder_` has already
    // removed the files under the world.
    DestroyWorld();
}

void PlatformTest::Restart(const std::function<void()>& whileStopped) {
    world->Quit();
    CrashAndRestart(whileStopped);
}

void PlatformTest::CrashAndRestart(const std::function<void()>& whileStopped) {
    // The calendar goes with the world and `NewWorld` sets it back to the starting date, so the
    // time is carried over by hand, before `SetUpWorld` can read it.
    const DateTime now = Calendar::Ins().Now();
    const TimeSpan utcOffset = Calendar::Ins().UtcOffsetAt(now);
    DestroyWorld();
    if (whileStopped) whileStopped();
    NewWorld();
    ProvideServices();
    Calendar::Ins().Set(now, utcOffset);
    SetUpWorld();
}

void PlatformTest::SwitchDevice(const std::string& name) {
    Restart([&] { device_ = name; });
}

void PlatformTest::CrashAndSwitchDevice(const std::string& name, const std::function<void()>& whileStopped) {
    CrashAndRestart([&] {
        device_ = name;
        if (whileStopped) whileStopped();
    });
}

std::string PlatformTest::SignIn() {
    return Await(Service<CloudAuth>().SignInAnonymously()).userId;
}

void PlatformTest::SignInAs(const std::string& userId) {
    Local<LocalAuth>().Admit(userId);
}

void PlatformTest::DamageEntry(const std::string& name) {
    DeviceDatabase& device = Service<DeviceDatabase>();
    std::string content = device.First("SELECT content FROM entries WHERE name = ?", name).value().Text(0);
    // Changes the lowest bit of the last byte, so the length stays the same. The entry must exist
    // and must not be empty.
    content.back() ^= 1;
    device.Run("UPDATE entries SET content = ? WHERE name = ?", Blob{content}, name);
}

void PlatformTest::ExpectWholeOrNothing(const Deed& deed) {
    SCOPED_TRACE(deed.name);
    const auto start = [&] {
        deed.arrange();
        // Saves the stage before the store is wrapped, so that its writes do not count as the
        // deed's.
        LocalData::SaveSoon();
        RunFrames();
    };
    pelora::ExpectWholeOrNothing(start, deed.act, [&] { CrashAndRestart(); }, deed.figures);
}

void PlatformTest::ProvideServices() {
    ProvideLocalServices(*world, {.dataFolder = DataPath(), .backendFile = BackendFile()});
}

}  // namespace pelora

/*
 * Starts, stops and restarts a whole game for a test, over a data folder that outlives each world.
 * The driver refers to the world, so it is released before that world is destroyed or replaced.
 * The game's time is carried from one launch to the next in options.now, which has to be read
 * while the calendar is still running.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <ctime>

#include "engine/data/calendar.h"
#include "engine/text/label.h"

namespace pelora {
namespace {

/// Replaces what `to` holds with the files of `from`. The index of a shared write-ahead log is left out: the first to
/// open the database again makes it anew from the log.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    // Emptied first, so that no file of an earlier state is left among the copies.
    for (const auto& entry : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(entry.path());
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().string().ends_with("-shm")) continue;
        std::filesystem::copy(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
}

}  // namespace

GameTest::GameTest() {
    // Kept for the destructor, because the zone belongs to the whole process. If none was set, the
    // variable is removed again instead of being left empty.
    if (const char* zone = std::getenv("TZ")) formerZone_ = zone;
    UseZone("UTC0");
    options.launch.dataFolder = folder_.Path();
    options.seed = 1;
    options.now = DateTime::Parse("2026-03-10T09:00:00");
}

GameTest::~GameTest() {
    driver.reset();
    DestroyWorld();
    formerZone_ ? setenv("TZ", formerZone_->c_str(), 1) : unsetenv("TZ");
    tzset();
}

void GameTest::UseZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

std::filesystem::path GameTest::TestsFolder() {
    // Found from the executable and not from the working directory: a program in /w/b/c/d gives
    // /w/tests.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../tests";
}

void GameTest::Launch() {
    // Only a running game has a time to carry on; without a driver, options.now stays as the
    // caller set it.
    if (driver) options.now = Calendar::Ins().Now();
    driver.reset();
    NewWorld();
    // Comes between the new world and the driver, so that overrides are in place when the game
    // starts.
    PrepareWorld();
    driver = std::make_unique<Driver>(*world, options);
}

void GameTest::Boot() {
    Launch();
    driver->Settle();
}

void GameTest::Restart(const std::function<void()>& whileStopped) {
    world->Quit();
    if (whileStopped) {
        // Launch will find no driver after this and so will not read the time itself.
        options.now = Calendar::Ins().Now();
        driver.reset();
        DestroyWorld();
        whileStopped();
    }
    Boot();
}

void GameTest::KeepFiles(const std::filesystem::path& to) const {
    CopyFiles(options.launch.dataFolder, to);
}

void GameTest::BootFrom(const std::filesystem::path& files, DateTime now) {
    // Ends the game before its files are replaced, and keeps Launch from overwriting the time
    // given here.
    driver.reset();
    DestroyWorld();
    CopyFiles(files, options.launch.dataFolder);
    options.now = now;
    Boot();
}

Json GameTest::Drive(std::string_view command) {
    Json answer = driver->Execute(command);
    // Throwing here names the command that failed, so a test need not check each answer.
    if (!answer.At("ok").AsBool())
        throw std::runtime_error(fmt::format("{}: {}", command, answer.At("error").AsText()));
    return answer;
}

bool GameTest::Shows(std::string_view text) {
    // Part of a label is enough: "Play" is found in "Play again".
    return std::ranges::any_of(SceneRoot().FindAllInChildren<Label>(),
                               [&](const Label* label) { return label->Text().find(text) != std::string::npos; });
}

}  // namespace pelora

/*
 * Runs commands through the driver, keeps a written journey of them and throws once an exception
 * has been logged. World and driver are made as a pair and replaced as a pair at every launch,
 * while the journey, the options and the count of earlier seconds live on.
 */
#include "monkey/recorded_game.h"

#include "engine/data/calendar.h"

namespace pelora {
namespace {

void ThrowIfErrors() {
    if (Log::ExceptionCount() == 0) return;
    // The count decides whether to throw; the history only supplies the text, which stays blank if
    // no such line is in it.
    const auto line = std::ranges::find(Log::History(), Log::Level::Exception, &Log::Line::level);
    throw std::runtime_error("an exception was logged: " + (line == Log::History().end() ? "" : line->text));
}

}  // namespace

RecordedGame::RecordedGame(int seed, const std::string& profile, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& journey)
    : options_{.launch = {.dataFolder = dataFolder, .profile = profile}, .seed = seed, .now = DateTime(2026, 3, 10, 9)},
      journey_(journey) {
    Record("profiles " + profile);
    Record(fmt::format("seed {}", seed));
    Launch();
}

bool RecordedGame::Try(const std::string& command) {
    const std::streampos lineStart = journey_.tellp();
    Record(command);
    const bool done = driver_->Execute(command).At("ok").AsBool();
    if (!done) {
        // The refusal is written over the recorded line. It is longer than what it replaces, so
        // nothing of the old line is left: "tap homeBtn" becomes "refuse tap homeBtn".
        journey_.seekp(lineStart);
        Record("refuse " + command);
    }
    ExpectNoErrors();
    return done;
}

void RecordedGame::Do(const std::string& command) {
    Record(command);
    const Json answer = driver_->Execute(command);
    ExpectNoErrors();
    if (!answer.At("ok").AsBool()) throw std::runtime_error(command + ": " + answer.At("error").AsText());
}

void RecordedGame::ExpectNoErrors() {
    if (Log::ExceptionCount() > 0) Record("expect errors == 0");
    ThrowIfErrors();
}

Json RecordedGame::Look() {
    return driver_->Execute("state");
}

void RecordedGame::Fail(const std::string& why, const std::string& check) {
    Record("# " + why);
    Record(check);
    throw std::runtime_error(why);
}

void RecordedGame::Restart() {
    Record("restart unsettled");
    world_->Quit();
    ThrowIfErrors();
    Relaunch();
}

void RecordedGame::Crash() {
    Record("crash unsettled");
    Relaunch();
}

void RecordedGame::Record(const std::string& line) {
    if (!(journey_ << line << std::endl)) throw std::runtime_error("the journey cannot be written");
}

void RecordedGame::Launch() {
    world_ = std::make_unique<World>();
    Log::SetPrinting(false);
    driver_ = std::make_unique<Driver>(*world_, options_);
}

void RecordedGame::Relaunch() {
    // Seconds and clock are read while the old game still exists. The driver goes before the world
    // it was built on, and both go before a new world is made.
    earlierSeconds_ = Seconds();
    options_.now = Calendar::Ins().Now();
    driver_.reset();
    world_.reset();
    Launch();
}

}  // namespace pelora

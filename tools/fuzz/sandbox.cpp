/*
 * Sets up and steps the world of the fuzz targets. The constructor silences the log and fixes seed
 * and date; then StartServices or StartGame fills the world, both with the rich content and the
 * temporary folder. RunUntil and Finish step it by the driver's frame.
 */
#include "fuzz/sandbox.h"

#include "definitions/load_definitions.h"
#include "engine/data/calendar.h"
#include "engine/data/content.h"
#include "engine/data/random.h"
#include "platform/local/local_services.h"
#include "userdata/player_settings.h"

namespace pelora::fuzz {
namespace {

constexpr double kPatience = 60;
constexpr int kFramesToArrive = 2;

}  // namespace

std::filesystem::path RichContent() {
    return Content::Ins().Root() / "../tests/packs/showcase";
}

Sandbox::Sandbox() {
    Log::SetPrinting(false);
    Random::Ins().Seed(1);
    Calendar::Ins().Set(DateTime(2026, 3, 10, 9));
}

void Sandbox::StartServices(const std::string& profile) {
    Content::Ins().AddPack(RichContent());
    LoadDefinitions(profile);
    PlayerSettings::Provide();
    ProvideLocalServices(world_, {.dataFolder = folder_.Path()});
}

Driver& Sandbox::StartGame(const std::string& profile) {
    const LaunchOptions launch{.dataFolder = folder_.Path(), .contentFolder = RichContent(), .profile = profile};
    driver_ = std::make_unique<Driver>(world_, DriverOptions{.launch = launch});
    driver_->Settle();
    return *driver_;
}

void Sandbox::RunUntil(const std::function<bool()>& condition) {
    // The limit is read from Time::Real and not counted in frames. A condition that holds at once
    // costs no step.
    for (const double limit = Time::Real() + kPatience; !condition(); world_.Step(Driver::kFrame)) {
        if (Time::Real() > limit) throw std::runtime_error("the reader never finished");
    }
}

void Sandbox::Finish() {
    for (int frame = 0; frame < kFramesToArrive; ++frame) world_.Step(Driver::kFrame);
    if (Log::ExceptionCount() == 0) return;
    // The first exception in the history gives the text; if the history holds none although the
    // count is above zero, a general text stands in.
    const auto line = std::ranges::find(Log::History(), Log::Level::Exception, &Log::Line::level);
    throw std::runtime_error(line == Log::History().end() ? "an exception was caught" : line->text);
}

}  // namespace pelora::fuzz

#include <fstream>

#include "support/game_test.h"

namespace pelora {
namespace {

struct Journey {
    std::string name;
    std::string profile;
    std::vector<std::string> lines;
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

/// Null for a path that leads nowhere.
Json Follow(const Json& root, std::string path) {
    std::ranges::replace(path, '.', ' ');
    const Json* part = &root;
    for (Arguments steps(path); part && !steps.Empty();) {
        part = part->IsArray() ? &part->Items().at(steps.Int()) : part->Find(steps.Word());
    }
    return part ? *part : Json();
}

Json ValueOrWord(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return text;
    }
}

bool Holds(const Json& actual, const std::string& relation, const Json& wanted) {
    if (relation == "==") return actual == wanted;
    if (relation == "!=") return actual != wanted;
    if (relation == "has") return std::ranges::count(actual.Items(), wanted) > 0;
    if (relation == "lacks") return std::ranges::count(actual.Items(), wanted) == 0;
    if (relation == "<") return actual.AsDouble() < wanted.AsDouble();
    if (relation == "<=") return actual.AsDouble() <= wanted.AsDouble();
    if (relation == ">") return actual.AsDouble() > wanted.AsDouble();
    if (relation == ">=") return actual.AsDouble() >= wanted.AsDouble();
    throw std::invalid_argument("unknown comparison " + relation);
}

class JourneyTest : public GameTest, public testing::WithParamInterface<Journey> {
public:
    static std::vector<Journey> FindAll() {
        std::vector<Journey> journeys;
        for (const auto& entry : std::filesystem::directory_iterator(TestsFolder() / "journeys")) {
            if (entry.path().extension() != ".journey") continue;
            std::vector<std::string> lines;
            std::string profiles = "offline";
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line); lines.push_back(line)) {
                if (Arguments words(line); words.Peek() == "profiles") profiles = (words.Word(), words.Rest());
            }
            for (Arguments words(profiles); !words.Empty();) {
                const std::string profile = words.Word();
                journeys.push_back({entry.path().stem().string() + "_" + profile, profile, lines});
            }
        }
        std::ranges::sort(journeys, {}, &Journey::name);
        return journeys;
    }

protected:
    void Play(const std::string& line) {
        Arguments words(line);
        if (words.Empty() || line.starts_with('#')) return;
        const std::string verb = words.Word();
        if (verb == "profiles") return;
        if (verb == "pack") return UsePack(words.Word());
        if (verb == "seed") return void(options.seed = words.Int());
        if (verb == "zone") return UseZone(words.Word());
        if (verb == "now") return void(options.now = DateTime::Parse(words.Word()).value());

        if (!driver) Launch();
        if (verb == "expect") return Expect(words);
        if (verb == "remember" || verb == "unchanged") return Recall(words, verb == "remember");
        if (verb == "shows" || verb == "hides") return Demand(Shows(words.Rest()) == (verb == "shows"), "it is not so");
        if (verb == "refuse") return Demand(!driver->Execute(words.Rest()).At("ok").AsBool(), "it succeeded");
        if (verb == "restart") world->Quit();
        if (verb == "restart" || verb == "crash") return words.Peek() == "unsettled" ? Launch() : Boot();
        Drive(line);
    }

private:
    static void Demand(bool holds, const std::string& otherwise) {
        if (!holds) throw std::runtime_error(otherwise);
    }

    void Expect(Arguments& words) {
        const Json actual = Follow(State(), words.Word());
        const std::string relation = words.Word();
        Demand(Holds(actual, relation, ValueOrWord(words.Rest())), "it is " + actual.Dump());
    }

    void Recall(Arguments& paths, bool anew) {
        for (const Json state = State(); !paths.Empty();) {
            const std::string path = paths.Word();
            const Json actual = Follow(state, path);
            if (anew) noted_[path] = actual;
            Demand(actual == noted_.at(path),
                   fmt::format("{} was {}, is {}", path, noted_[path].Dump(), actual.Dump()));
        }
    }

    std::map<std::string, Json> noted_;
};

TEST_P(JourneyTest, Plays) {
    options.launch.profile = GetParam().profile;
    int number = 0;
    for (const std::string& line : GetParam().lines) {
        ++number;
        ASSERT_NO_THROW(Play(line)) << GetParam().name << ":" << number << ": " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(All, JourneyTest, testing::ValuesIn(JourneyTest::FindAll()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pelora

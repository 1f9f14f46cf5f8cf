#include <fstream>
#include <set>

#include "engine/data/calendar.h"
#include "support/game_test.h"

namespace pelora {
namespace {

struct Journey {
    std::string name;
    std::string profile;
    std::vector<std::string> lines;
};

/// A line of a journey, with its number in the file.
struct Line {
    int number;
    std::string text;
};

/// A `cuts` block: an action, cut short at every moment and after every write, and what must hold after each cut.
struct Cuts {
    /// How long after the action's last command the cuts go on.
    double seconds = 0;
    std::vector<Line> action;
    std::vector<Line> checks;
};

/// Where a run of the action ends early: at the end of a frame, by a kill or a quit, or by a kill right after a write.
struct Cut {
    enum Kind { kKill, kQuit, kKillAfterWrite } kind;
    /// The frame, or the write, counted from the action's start.
    int at;

    std::string Describe() const {
        if (kind == kKillAfterWrite) return fmt::format("killed right after write {}", at);
        return fmt::format("{} {:.2f} s into the action", kind == kKill ? "killed" : "quit", at * Driver::kFrame);
    }
};

/// Thrown at a frame's end to stop the action there.
struct CutShort {};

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

    /// Plays the action once whole, keeping the files as a kill would leave them at every tenth of a second and after
    /// every write, and boots from each of them to play the checks. Then, from the files at rest and at the same
    /// moment, plays the action again for each quit, and once more whole, for the journey to go on from there.
    void PlayCuts(const Cuts& block) {
        if (!driver) Launch();
        onBoard_ = State().At("view") == "IngameView";
        giftInTray_ = std::ranges::count(State().At("tray").Items(), Json("gift")) > 0;
        Restart([&] { KeepFiles(atRest_.Path()); });
        const DateTime rest = *options.now;
        BackToBoard();
        before_ = State();

        std::vector<Kill> kills;
        std::set<std::string> passed;
        int frames = 0, writes = 0;
        const auto keep = [&](Cut cut) {
            kills.push_back({cut, passed, Calendar::Ins().Now(), std::make_unique<TempFolder>()});
            KeepFiles(kills.back().files->Path());
        };
        keep({Cut::kKill, 0});
        driver->AfterEachFrame([&] {
            if (++frames % kStep == 0) keep({Cut::kKill, frames});
        });
        driver->AfterEachWrite([&] { keep({Cut::kKillAfterWrite, ++writes}); });
        PlayAction(block, passed);
        after_ = State();

        for (const Kill& kill : kills) {
            Checked(kill.cut, [&] {
                BootFrom(kill.files->Path(), kill.now);
                PlayChecks(block, kill.passed);
            });
        }
        for (int quit = 0; quit <= frames; quit += kStep) Checked({Cut::kQuit, quit}, [&] { Quit(block, quit, rest); });
        BootFrom(atRest_.Path(), rest);
        BackToBoard();
        PlayAction(block, passed);
    }

private:
    /// The cuts come at every tenth of a second.
    static constexpr int kStep = 6;

    /// The files that a kill left, and what the action had passed by then.
    struct Kill {
        Cut cut;
        std::set<std::string> passed;
        DateTime now;
        std::unique_ptr<TempFolder> files;
    };

    /// The action begins where the journey was: on the board, if it was there. A gift box in the tray is left as it
    /// is, for the action to open: `start` would open it on the way.
    void BackToBoard() {
        if (!onBoard_) return;
        if (!giftInTray_) {
            Drive("start");
            return;
        }
        Drive("tap playBtn");
        Drive("settle");
    }

    /// Plays the action and the time after it, and notes the marks that it passes. A cut stops it by `CutShort`.
    void PlayAction(const Cuts& block, std::set<std::string>& passed) {
        for (const Line& line : block.action) {
            if (Arguments words(line.text); words.Word() == "mark") {
                passed.insert(words.Rest());
                continue;
            }
            Within(line, [&] { Play(line.text); });
        }
        driver->RunSeconds(block.seconds);
    }

    /// From the files at rest, plays the action up to the end of that frame, quits there and boots again.
    void Quit(const Cuts& block, int frame, DateTime rest) {
        BootFrom(atRest_.Path(), rest);
        BackToBoard();
        std::set<std::string> passed;
        int frames = 0;
        driver->AfterEachFrame([&] {
            if (++frames >= frame) throw CutShort();
        });
        try {
            if (frame > 0) PlayAction(block, passed);
        } catch (...) {
            // The driver answers a cut in its command as a failure of the command.
        }
        Demand(frames >= frame, "the action ended before the cut");
        world->Quit();
        Boot();
        PlayChecks(block, passed);
    }

    void PlayChecks(const Cuts& block, const std::set<std::string>& passed) {
        for (const Line& line : block.checks) {
            std::string text = line.text;
            if (Arguments words(text); words.Word() == "past") {
                if (!passed.contains(words.Word())) continue;
                text = words.Rest();
            }
            Within(line, [&] {
                if (Arguments words(text); words.Word() == "whole") return Whole(words);
                Play(text);
            });
        }
    }

    /// Names the cut where `play` fails.
    static void Checked(Cut cut, const std::function<void()>& play) {
        try {
            play();
        } catch (...) {
            throw std::runtime_error(fmt::format("{}: {}", cut.Describe(), Describe(std::current_exception())));
        }
    }

    /// Demands that these parts of the state are all as they were before the action, or all as it left them whole.
    void Whole(Arguments& paths) {
        const Json state = State();
        std::vector<std::string> found, before, after;
        bool asBefore = true, asAfter = true;
        while (!paths.Empty()) {
            const std::string path = paths.Word();
            const Json actual = Follow(state, path);
            asBefore = asBefore && actual == Follow(before_, path);
            asAfter = asAfter && actual == Follow(after_, path);
            found.push_back(fmt::format("{} {}", path, actual.Dump()));
            before.push_back(Follow(before_, path).Dump());
            after.push_back(Follow(after_, path).Dump());
        }
        Demand(asBefore || asAfter,
               fmt::format("{} is neither all as before ({}) nor all as after ({})", fmt::join(found, ", "),
                           fmt::join(before, ", "), fmt::join(after, ", ")));
    }

    /// Names the line where `play` fails.
    static void Within(const Line& line, const std::function<void()>& play) {
        try {
            play();
        } catch (const CutShort&) {
            throw;
        } catch (...) {
            throw std::runtime_error(
                fmt::format("{}: {}: {}", line.number, line.text, Describe(std::current_exception())));
        }
    }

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
    TempFolder atRest_, atCut_;
    /// The state before the action, and after it and the time after it, uncut.
    Json before_, after_;
    bool onBoard_ = false;
    bool giftInTray_ = false;
};

/// Reads the block that begins at `lines[number]`, up to its `end`, and moves `number` on to that line.
Cuts ReadCuts(const std::vector<std::string>& lines, std::size_t& number) {
    Cuts block;
    Arguments words(lines[number]);
    words.Word();
    block.seconds = words.Number();
    std::vector<Line>* part = &block.action;
    std::set<std::string> marks;
    for (++number; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        Arguments words(line);
        if (words.Empty() || line.starts_with('#')) continue;
        const std::string verb = words.Word();
        if (verb == "end") return block;
        if (verb == "after") {
            part = &block.checks;
            continue;
        }
        if (verb == "mark") marks.insert(words.Word());
        if (verb == "past" && !marks.contains(words.Word())) {
            throw std::invalid_argument(fmt::format("line {} names no mark of the action", number + 1));
        }
        part->push_back({static_cast<int>(number) + 1, line});
    }
    throw std::invalid_argument("a cuts block has no end");
}

TEST_P(JourneyTest, Plays) {
    options.launch.profile = GetParam().profile;
    const std::vector<std::string>& lines = GetParam().lines;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        if (const std::size_t first = number; Arguments(lines[number]).Peek() == "cuts") {
            ASSERT_NO_THROW(PlayCuts(ReadCuts(lines, number))) << GetParam().name << ":" << first + 1 << ": cuts";
        } else {
            ASSERT_NO_THROW(Play(lines[number])) << GetParam().name << ":" << number + 1 << ": " << lines[number];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, JourneyTest, testing::ValuesIn(JourneyTest::FindAll()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pelora

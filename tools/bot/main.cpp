// Measures the pacing of the maps: how often the bot gets from each checkpoint to the next, and through a whole map in
// one run, with no upgraded donut. It plays each without boosters, and with them: the hammers and piping bags that a
// new player holds, kept for when nothing fits, and each level's gift. Its one argument is the number of runs for each.

#include <fmt/format.h>

#include "board/rules/dealing.h"
#include "board/rules/scoring.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "bot/bot.h"
#include "engine/data/random.h"

namespace pelora {
namespace {

/// One run from a checkpoint.
class Run {
public:
    /// With no bag, it takes no gift either.
    Run(const MapsData& map, int level, int seed, std::optional<Bot::Bag> bag)
        : map_(map), level_(level), random_(seed), bag_(bag) {}

    /// Says whether the bot reached the level.
    bool PlayTo(int goal) {
        while (level_ < goal) {
            if (tray_.empty()) Deal();
            const std::optional<Bot::Move> move = Bot::ChooseMove(board_, tray_);
            if (!move) {
                const std::optional<int> finished = bag_ ? Bot::Rescue(board_, *bag_) : std::nullopt;
                if (!finished) return false;
                if (*finished > 0) Score(*finished, goal);
                continue;
            }
            for (const int finished : Bot::Play(board_, tray_[move->piece], move->cell)) Score(finished, goal);
            tray_.erase(tray_.begin() + move->piece);
        }
        return true;
    }

    int donuts = 0;

private:
    void Deal() {
        const RandomBelow random = [this](int bound) { return random_.Int(0, bound); };
        const bool isFirstRun = map_.Index == 0;
        std::vector<ColorType> colors = EarnedColors(isFirstRun ? level_ : 2, score_, {});
        for (int slot = 0; slot < kTraySlots; ++slot) {
            Bot::Piece& piece = tray_.emplace_back(slot, RandomPieceType(level_, slot, random));
            for (int i = 0; i < DishCount(piece.type); ++i) piece.dishes.push_back(RandomDish(level_, colors, random));
        }
    }

    void Score(int finished, int goal) {
        if (finished == 0) combo_ = 0;
        for (int i = 0; i < finished && level_ < goal; ++i, ++donuts) {
            score_ += DishPoints(DonutsConfig::Ins().DonutsList.front().BaseScore, 1, ++combo_, false);
            const int target = map_.Levels.at(level_ - 1).PointsRequiredToNextLevel;
            if (score_ < target) continue;
            score_ = CarriedOver(score_, target);
            ++level_;
            if (bag_ && level_ < goal) Bot::TakeGift(board_);
        }
    }

    const MapsData& map_;
    int level_;
    RandomSource random_;
    std::optional<Bot::Bag> bag_;
    BoardState board_;
    std::vector<Bot::Piece> tray_;
    int score_ = 0;
    int combo_ = 0;
};

struct Outcome {
    int percent;
    int donuts;
};

Outcome Measure(const MapsData& map, int from, int to, int runs, std::optional<Bot::Bag> bag) {
    int wins = 0;
    int donuts = 0;
    for (int seed = 0; seed < runs; ++seed) {
        Run run(map, from, seed, bag);
        if (!run.PlayTo(to)) continue;
        ++wins;
        donuts += run.donuts;
    }
    return {100 * wins / runs, wins ? donuts / wins : 0};
}

void Report(const MapsData& map, int from, int to, int runs, Bot::Bag bag) {
    const Outcome without = Measure(map, from, to, runs, std::nullopt);
    const Outcome with = Measure(map, from, to, runs, bag);
    fmt::print("map {}, level {:2} to {:2}: {:3}% of {} runs without boosters, {:3}% with them, {} donuts\n", map.Index,
               from, to, without.percent, runs, with.percent, std::max(without.donuts, with.donuts));
}

}  // namespace
}  // namespace pelora

int main(int argc, char** argv) {
    using namespace pelora;
    const World world;
    const int runs = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 100;
    const Bot::Bag bag{UserProperty::InitialValue(UserProperty::kBoosterHammer).AsInt(),
                       UserProperty::InitialValue(UserProperty::kBoosterPipingBag).AsInt()};
    for (const MapsData& map : MapsConfig::Ins().Maps) {
        int from = 1;
        for (const LevelsData& level : map.Levels) {
            if (level.Level == from || (!level.isCheckPoint && &level != &map.Levels.back())) continue;
            Report(map, std::exchange(from, level.Level), level.Level, runs, bag);
        }
        Report(map, 1, map.Levels.back().Level, runs, bag);
    }
}

/*
 * Checks the random source through its shared instance: it repeats once seeded, is exact at the
 * ends of its ranges when its draws are scripted, and is fair when it shuffles.
 */
#include "engine/data/random.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace pelora {
namespace {

using RandomTest = WorldTest;

TEST_F(RandomTest, ASeedFixesTheSharedStreamButNotTheOneForIds) {
    const auto draw = [](RandomSource& source) { return std::pair(source.Int(INT_MIN, INT_MAX), source.Value()); };
    Random::Ins().Seed(7);
    const auto first = std::pair(draw(Random::Ins()), draw(Random::Entropy()));
    Random::Ins().Seed(7);
    EXPECT_EQ(draw(Random::Ins()), first.first);
    EXPECT_NE(draw(Random::Entropy()), first.second);
}

TEST_F(RandomTest, AnIntExcludesItsEndAndAFloatIncludesIt) {
    Random& random = Random::Ins();
    // A scripted 0 lands on the start of a range and a 1 on its last value, even where the range
    // is wider than an int can count.
    random.Script({0, 1, 1});
    EXPECT_EQ(random.Int(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(random.Int(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(random.Float(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST_F(RandomTest, ShufflesIntoEveryOrderEquallyOften) {
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        Random::Ins().Shuffle(order);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6);
    // Six orders share 6000 shuffles, so 1000 each; chance alone strays from that by about 29.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
}

}  // namespace
}  // namespace pelora

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"

namespace pelora {
namespace {

/// Inputs that once showed a fault, each with the name of its target.
const std::vector<std::pair<std::string_view, std::string_view>> kFindings = {
    // Rotating groups whose records have lost their ids.
    {"saves", R"(UserStore
{"groups":[{"Key":8200,"Value":{"id":null}}]})"},
    {"saves", R"(UserQuest
{"groups":[{"Key":7100,"Value":{"id":null}}]})"},
    // Kept changes that give a record's field a value of the wrong kind, at a connected start and after play without
    // the cloud.
    {"saves", R"(CloudJournal
{"confirmed":{},"device":"a","uploads":0,"changes":[{"upload":0,"updates":[{"path":"Arena.Premium","value":{}}]}]})"},
    {"saves", R"(CloudJournalOffline
{"confirmed":{"Arena":{"Premium":{}}},"device":"a","uploads":0,"changes":[]})"},
};

class FuzzTest : public testing::TestWithParam<fuzz::NamedTarget> {};

TEST_P(FuzzTest, ReadsItsSamplesAndWhatOnceBrokeIt) {
    const fuzz::Target target = GetParam().make();
    std::vector<std::string> inputs = target.Samples();
    ASSERT_THAT(inputs, Not(testing::IsEmpty()));
    for (const auto& [name, input] : kFindings) {
        if (name == GetParam().name) inputs.emplace_back(input);
    }
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 200));
        EXPECT_TRUE(target.Feed(input));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTest, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace pelora

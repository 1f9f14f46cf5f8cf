/*
 * Parses a text, makes one to four random changes to its tree and writes it out again. The seed
 * drives every choice, so the same text and seed give the same result.
 */
#include "fuzz/json_mutation.h"

#include <random>

#include "engine/data/json.h"

namespace pelora::fuzz {
namespace {

constexpr char kNumbers[] = "[0, 1, -1, 2, 7, 100000, 2147483647, -2147483648, 9223372036854775807, 3e38, -1e300]";
constexpr char kOthers[] = R"([null, true, false, "", "-1", "0001-01-01T00:00:00", "9999-12-31T23:59:59", [], {},
                                    [null], [{}], {"0": null}, {"0": {}}])";
constexpr int kMostChanges = 4;

void Collect(Json& value, std::vector<Json*>& values) {
    // The value itself goes in before its children, so the list is never empty and may yield the
    // whole document.
    values.push_back(&value);
    if (value.IsArray()) {
        for (Json& item : value.Items()) Collect(item, values);
    } else if (value.IsObject()) {
        for (const auto& member : value.Members()) Collect(*value.Find(member.first), values);
    }
}

void ChangeOneValue(Json& document, std::minstd_rand& random) {
    const auto any = [&](const auto& list) { return list[random() % list.size()]; };
    std::vector<Json*> values;
    // Collected afresh for each change, because an earlier change may have removed or moved the
    // values that old pointers led to.
    Collect(document, values);
    Json& value = *any(values);

    if (random() % 8 == 0) {
        value = any(Json::Parse(kOthers).Items());
    } else if (value.IsNumber() && random() % 4 != 0) {
        value = any(Json::Parse(kNumbers).Items());
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.IsArray() && value.Size() > 0) {
        // Drops the last item or repeats a random one: [1, 2] becomes [1], or for example [1, 2,
        // 1].
        random() % 2 ? value.Items().pop_back() : value.Items().push_back(any(value.Items()));
    } else if (value.IsObject() && value.Size() > 0) {
        value.Erase(any(value.Members()).first);
    } else {
        // Keeps the values of the same kind, among them the value itself, so there is always one
        // to pick.
        std::erase_if(values, [&](const Json* other) { return other->GetKind() != value.GetKind(); });
        value = *any(values);
    }
}

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
    try {
        Json document = Json::Parse(text);
        std::minstd_rand random(seed);
        for (int changes = 1 + random() % kMostChanges; changes > 0; --changes) ChangeOneValue(document, random);
        return document.Dump();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace pelora::fuzz

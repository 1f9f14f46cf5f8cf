#pragma once

#include "definitions/records/ids.h"
#include "engine/data/fields.h"

namespace pelora {

enum class LimitType { Unlimit, ByAmount };
constexpr std::string_view EnumNames(LimitType) {
    return "Unlimit, ByAmount";
}

/// How many rows a refresh hands out.
struct LimitConfig {
    LimitType type = LimitType::Unlimit;
    int value = -1;

    void Fields(FieldList& f);
};

enum class PeriodType { Second, Day, Week, Month };
constexpr std::string_view EnumNames(PeriodType) {
    return "Second, Day, Week, Month";
}

/// The time between two refreshes: `duration` units of `type`.
struct PeriodConfig {
    PeriodType type = PeriodType::Day;
    int duration = 1;

    void Fields(FieldList& f);
};

enum class CompareFunc { None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };
constexpr std::string_view EnumNames(CompareFunc) {
    return "None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual";
}

/// A test of the stat or currency `contentId` against a threshold.
struct ComparableValueInt {
    int contentId = kNoId;
    CompareFunc compareType = CompareFunc::Equal;
    int value = 0;

    /// `statvalue` stands on the left of the comparison. `None` always holds.
    bool Compare(int statvalue) const;
    void Fields(FieldList& f);
};

}  // namespace pelora

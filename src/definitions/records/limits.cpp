/*
 * Evaluates threshold tests and stores the settings for limits and periods.
 */
#include "definitions/records/limits.h"

namespace pelora {

// With `GreaterOrEqual` and a `value` of 5, a stat of 5 passes and a stat of 4 fails.
bool ComparableValueInt::Compare(int statvalue) const {
    switch (compareType) {
        case CompareFunc::LessThan: return statvalue < value;
        case CompareFunc::LessOrEqual: return statvalue <= value;
        case CompareFunc::Equal: return statvalue == value;
        case CompareFunc::GreaterOrEqual: return statvalue >= value;
        case CompareFunc::Greater: return statvalue > value;
        case CompareFunc::NotEqual: return statvalue != value;
        // `None` ends up here, so a condition without a comparison never blocks.
        default: return true;
    }
}

void LimitConfig::Fields(FieldList& f) {
    f("type", type);
    f("value", value);
}

void PeriodConfig::Fields(FieldList& f) {
    f("type", type);
    f("duration", duration);
}

void ComparableValueInt::Fields(FieldList& f) {
    f("contentId", contentId);
    f("compareType", compareType);
    f("value", value);
}

}  // namespace pelora

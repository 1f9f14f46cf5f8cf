/*
 * Decides whether a reported action meets a requirement, and names the fields of the requirement
 * types. The test runs downwards: a requirement asks its accepted actions, and each of those asks
 * its three parameters. The `count` of a requirement plays no part in it.
 */
#include "definitions/game/actions.h"

#include <algorithm>

namespace pelora {

bool ActionParam::Satify(int value) const {
    if (type == ActionParamType::None) return true;
    // An argument that was not given counts as -1 here, not as a wildcard: a `content` of 5
    // accepts 7 but refuses -1.
    if (type == ActionParamType::IntValue) return value >= content;
    return content == kNoId || value == kNoId || value == content;
}

bool ActionDetail::Satify(const ActionData& actionData) const {
    const auto& [first, second, third] = actionParams;
    return first.Satify(actionData.arg1) && second.Satify(actionData.arg2) && third.Satify(actionData.arg3);
}

bool ActionRequires::Satify(const ActionData& actionData) const {
    // An empty list of alternatives accepts nothing.
    return std::ranges::any_of(actions, [&](const ActionDetail& action) { return action.Satify(actionData); });
}

void ActionDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("deletable", deletable);
    f("paramTypes", paramTypes);
    f("enumTypes", enumTypes);
}

void ActionParam::Fields(FieldList& f) {
    f("type", type);
    f("content", content);
    f("enumType", enumType);
}

void ActionDetail::Fields(FieldList& f) {
    f("id", id);
    f("actionParams", actionParams);
}

void ActionRequire::Fields(FieldList& f) {
    f("action", action);
    f("count", count);
}

void ActionRequires::Fields(FieldList& f) {
    f("actions", actions);
    f("count", count);
}

void StatRequireDetail::Fields(FieldList& f) {
    f("statId", statId);
    f("value", value);
}

}  // namespace pelora

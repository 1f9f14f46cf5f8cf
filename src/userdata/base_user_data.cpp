/*
 * Ties the dirty flag to saving, passes subscriptions to the provider, and derives class names
 * from run-time types.
 */
#include "userdata/base_user_data.h"

#include "engine/core/world.h"
#include "userdata/local_data.h"

namespace pelora {

std::string BaseUserData::TypeName() const {
    return FullClassName(typeid(*this));
}

void BaseUserData::Subscribe(const std::string& scope, const Handler& handler, bool notify) {
    provider_.Subcribe(scope, handler);
    if (notify) handler(*this);
}

void BaseUserData::DirtyAndNotify(const Scopes& scopes) {
    dirty = true;
    Notify(scopes);
}

void BaseUserData::Save() {
    // Cleared before the write, so that a failed save can leave the object dirty; clearing it
    // afterwards would lose the retry.
    dirty = false;
    LocalData::Save(*this);
}

void BaseUserData::SaveAndNotify(const Scopes& scopes) {
    Save();
    Notify(scopes);
}

std::string FullClassName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string ShortClassName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0: the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace pelora
